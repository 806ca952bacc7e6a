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

// Writes all of text to fd where it stands, through interrupted writes. 0 or an errno.
int WriteAll(int fd, std::string_view text);

}  // namespace platform::registry
