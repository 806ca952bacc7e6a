/*
 * Keeps one registry handle across calls and hands the registry's own error codes back unchanged.
 */
#include "common/modulecore/reg_key.h"

namespace modulecore {

LONG RegKey::Create(HKEY parent, const std::string& path, REGSAM access)
{
    // The call below overwrites key_, so a handle still held would leak.
    Close();
    return RegCreateKeyEx(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                          &key_, nullptr);
}

LONG RegKey::Open(HKEY parent, const std::string& path, REGSAM access)
{
    Close();
    return RegOpenKeyEx(parent, path.c_str(), 0, access, &key_);
}

LONG RegKey::SetString(const char* name, const std::string& value)
{
    // The size counts the terminating null: "abc" is stored as 4 bytes.
    return RegSetValueEx(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>(value.size() + 1));
}

LONG RegKey::SetDword(const char* name, DWORD value)
{
    return RegSetValueEx(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

void RegKey::Close()
{
    // Nulling the member makes a second Close, or the destructor after it, do nothing.
    if (key_) RegCloseKey(std::exchange(key_, nullptr));
}

}  // namespace modulecore
