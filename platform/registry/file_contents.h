// Whole-file reads and atomic replacement. Failures give an errno.
#pragma once

#include <string>
#include <string_view>

namespace platform::registry {

// Reads the whole file into `text`; 0 or an errno (ENOENT for a missing file).
int ReadWholeFile(const std::string& path, std::string& text);

// Writes "<path>.tmp.<pid>.<n>" beside the file, flushes it to disk and renames it over the
// file, so that readers see the old text or the new, never a part; the new file keeps the old
// one's permissions and owner. A write that fails (a full disk) removes the temporary and leaves
// the file as it was. 0 or an errno.
int ReplaceFile(const std::string& path, std::string_view text);

// A file a person names: replaced as ReplaceFile does where it is a regular file or none yet (the
// file a symbolic link leads to, the link kept); one of another kind (a device, a pipe) holds no
// text to lose and is written in place. 0 or an errno.
int WriteWholeFile(const std::string& path, std::string_view text);

}  // namespace platform::registry
