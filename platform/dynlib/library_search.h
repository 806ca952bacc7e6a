// Where a library file is found, and the paths the table keys its entries by.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dynlib {

// The real path (links and "." resolved) of an existing file; empty when it does not exist.
std::string RealPath(const std::string& path);
// Real path of the running executable.
const std::string& ExecutablePath();
// The folders a bare library name is looked for in, each ending with '/': the executable's, then
// the one the host's own libraries are installed in (the folder of this platform library), once
// each. Never the current folder: a folder of files received from someone holds no code to run.
const std::vector<std::string>& LibraryFolders();
// A name with a '/' is taken as it is (relative to the current directory); a bare name is
// looked for in the library folders, and when none holds it as written, in the same folders
// ignoring ASCII case ("DSN.dll" finds dsn.dll). Answers the real path of the regular file found,
// or nothing (a bare name is then left to the system loader).
std::optional<std::string> FindLibraryFile(std::string_view name);
// The bare name's search in the folders given (each ending with '/'), as FindLibraryFile makes it.
std::optional<std::string> FindLibraryIn(std::span<const std::string> folders, std::string_view name);

}  // namespace platform::dynlib
