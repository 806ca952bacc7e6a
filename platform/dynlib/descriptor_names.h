// The name under which the system loader maps a library through an open descriptor:
// "/proc/<pid>/fd/<n>", <pid> this process's id as the /proc mounted here knows it (which getpid()
// is not in a PID namespace without a /proc of its own), a name other processes of the user (a
// debugger, a sanitizer's symbolizer) can open too. The loader keeps such a name with the library it mapped, and with a
// library it found already mapped, and answers that library for the name ever after: a number
// closed and opened again on another file would load the wrong library. So each file named keeps
// a descriptor of its own open for the rest of the process, one per file, and a name always
// means the file it meant.
#pragma once

#include <optional>
#include <string>

namespace platform::dynlib {

// The loader's name of the file descriptor is open on, which is loaded as path; empty, with errno
// set, when no descriptor of it can be kept.
std::string LoaderNameOf(int descriptor, const std::string& path);
// Whether the /proc mounted here shows this process (/proc/self), through whose descriptors
// every library opened first is read and named to the loader.
bool ProcShowsThisProcess();
// Why a library is refused where it does not, said of the library after its path.
inline constexpr const char* kNotLoadedWithoutProc =
    "it is not loaded: the /proc mounted here does not show this process, through whose "
    "/proc/self/fd a library is read and named to the system loader (mount a /proc of its PID namespace)";
// The path a library the loader knows by name was loaded as through its descriptor; none for a
// name LoaderNameOf did not give.
std::optional<std::string> PathOfLoaderName(const std::string& name);

}  // namespace platform::dynlib
