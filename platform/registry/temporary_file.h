// A new file written beside another and renamed over it once whole, so that readers see the old
// text or the new, never a part.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/registry/unique_fd.h"

namespace platform::registry {

class TemporaryFile {
public:
    // Makes "<path>.tmp.<pid>.<n>" in path's folder, passing over a name an earlier process of the
    // same id left behind; Error() says why none could be made.
    explicit TemporaryFile(std::string path);
    // Removes the temporary unless it was renamed over its path.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The errno of the temporary's making; 0 once made.
    int Error() const { return error_; }
    // Takes the permissions, owner and group of old, the file it is to replace; false where it
    // cannot take the owner or group (a user other than root replacing another's file).
    bool TakeOwnerAndMode(const struct stat& old);
    // Writes text, flushes it to disk and closes the temporary. 0 or an errno.
    int Write(std::string_view text);
    // Renames the temporary over its path and flushes the folder. 0 or an errno.
    int RenameOver();

private:
    std::string path_;
    std::string name_;
    UniqueFd fd_;
    int error_ = 0;
    bool renamed_ = false;
};

}  // namespace platform::registry
