// Where a library file is found, and the paths the table keys its entries by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::dynlib {

// The real path (links and "." resolved) of an existing file; empty when it does not exist.
std::string RealPath(const std::string& path);
// Real path of the running executable.
const std::string& ExecutablePath();
// A name with a '/' is taken as it is (relative to the current directory); a bare name is
// looked for in the executable's directory, then in the current directory, and when neither
// holds it as written, in the same two folders ignoring ASCII case ("DSN.dll" finds dsn.dll).
// Answers the real path of the regular file found, or nothing (a bare name is then left to the
// system loader).
std::optional<std::string> FindLibraryFile(std::string_view name);

}  // namespace platform::dynlib
