// The registry: HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT kept in one text file.
//
// The file is read for every call, so several processes share it. Every change takes an
// exclusive lock on "<file>.lock", reads the file, applies the change, writes a temporary
// file beside it and renames it over the old one: concurrent writers lose nothing and a
// crash never leaves half a file. Many calls can be made one such change with a
// platform::registry::Transaction (transaction.h). Key and value names compare
// case-insensitively (ASCII).
// A malformed file is never overwritten: every call on it answers ERROR_BADDB and
// platform::registry::LastError() names the file and the line.
#pragma once

#include <string>

#include "platform/com/hresult.h"

struct HKEY__;
using HKEY = HKEY__*;
using REGSAM = DWORD;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t{0x80000000u});
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t{0x80000002u});

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// A handle whose key was deleted by another call answers this, as on Windows.
inline constexpr LONG ERROR_KEY_DELETED = 1018;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_DWORD = 4;

// Creates the key and any missing parents, or opens it. A read-only root: ERROR_ACCESS_DENIED.
LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options,
                    REGSAM access, void* security, HKEY* result, DWORD* disposition);
// ERROR_FILE_NOT_FOUND when the key does not exist; ERROR_ACCESS_DENIED when write access is
// asked of a read-only root. A handle keeps the rights asked for, as on Windows: queries need
// KEY_QUERY_VALUE, enumerating subkeys KEY_ENUMERATE_SUB_KEYS, setting and deleting values
// KEY_SET_VALUE, creating a subkey through it KEY_CREATE_SUB_KEY.
LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, HKEY* result);
LONG RegCloseKey(HKEY key);
// Null or empty name: the key's default value. REG_SZ data counts its terminating 0.
LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                   DWORD size);
// Null data: only type and size. Too small a buffer: ERROR_MORE_DATA and the size needed.
LONG RegQueryValueEx(HKEY key, LPCSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                     DWORD* size);
LONG RegDeleteValue(HKEY key, LPCSTR valueName);
// Deletes a key that has no subkeys (ERROR_KEY_HAS_CHILDREN otherwise).
LONG RegDeleteKey(HKEY key, LPCSTR subKey);
// Deletes a key with all its subkeys and values.
LONG RegDeleteTree(HKEY key, LPCSTR subKey);
// Subkey names in stored order; ERROR_NO_MORE_ITEMS past the last. nameLength: characters
// in, characters without the terminator out (also when ERROR_MORE_DATA says it is too short).
LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD* reserved,
                  LPSTR keyClass, DWORD* classLength, void* lastWriteTime);
// Value names in stored order (the default value as ""); ERROR_NO_MORE_ITEMS past the last.
LONG RegEnumValue(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD* reserved,
                  DWORD* type, BYTE* data, DWORD* size);

namespace platform::registry {
// The file: the path set here (the host's override), else $CODECHECK_REGISTRY, else
// "registry.txt" in the current directory. An empty path restores that order.
void SetFilePath(const std::string& path);
std::string FilePath();
// Denies every write under a root (tests of "no write access").
void SetReadOnly(HKEY root, bool readOnly);
// Which file could not be read on this thread, and why ("the registry '/x/r.txt' cannot be read:
// line 3 is not a key, value or comment line"), or which file a change could not be written to
// and why ("the registry file '/x/r.txt' cannot be written: Permission denied"); empty after a
// read that succeeded.
std::string LastError();
}  // namespace platform::registry
