// Run-time loading of libraries by file name, as on Windows.
//
// A file that begins with the resource-script header (see platform/resources/resource_script.h)
// loads as a resource-only library: no code, its string tables and dialog templates only.
// Any other file loads as a shared object with dlopen (RTLD_NOW | RTLD_LOCAL), so two modules
// never share a symbol; the file is first measured against its ELF headers (elf_file.h), and
// one cut short, damaged or built for another class or machine is a bad format. A name without
// a '/' is searched in the executable's directory, then in the folder of the host's own libraries
// (this platform library's), then in both again ignoring ASCII case (file names on Windows are
// not case-sensitive), then by the system loader; never in the current directory, unlike
// Windows: a library there is whatever the folder the user runs in holds. A caller that must
// know what it loads opens the file once and loads it through that (library_file.h).
#pragma once

#include <string>

#include "platform/com/hresult.h"

struct HINSTANCE__;
using HMODULE = HINSTANCE__*;
using HINSTANCE = HMODULE;
using FARPROC = void (*)();

inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;

// Loading the same file again answers the same handle and counts one more load.
// Failure: null, and GetLastError gives ERROR_MOD_NOT_FOUND or ERROR_BAD_FORMAT.
HMODULE LoadLibrary(LPCSTR fileName);
// Undoes one load; the library is unloaded when the count reaches 0.
BOOL FreeLibrary(HMODULE module);
// Null for a resource-only library or a missing name (ERROR_PROC_NOT_FOUND).
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
// A library already loaded, by file name or full path; null names the executable.
HMODULE GetModuleHandle(LPCSTR name);
// The library that holds an address (FROM_ADDRESS), without a load count of its own when
// UNCHANGED_REFCOUNT is given: the way a module finds its own handle.
BOOL GetModuleHandleEx(DWORD flags, LPCSTR nameOrAddress, HMODULE* module);
// Full path of the library; null names the executable. Answers the characters copied without
// the terminator; a buffer too small gets the path cut and terminated, and answers size.
DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size);

DWORD GetLastError();
void SetLastError(DWORD error);

namespace platform {
// Text of the last load failure on this thread: the loader's message or the script's
// "file:line: message".
std::string LastLoadError();
// Function pointer of a typed export.
template <class Fn>
Fn GetProc(HMODULE module, LPCSTR name)
{
    return reinterpret_cast<Fn>(GetProcAddress(module, name));
}
}  // namespace platform
