/*
 * Wraps the Reg* calls around one held handle: Create and Open drop the old key before asking for
 * another, and the setters and queries work on whichever is held. The queries fold failure,
 * absence and a wrong type into an empty optional.
 */
#include "platform/registry/reg_key.h"

namespace platform {

LONG RegKey::Create(HKEY parent, const std::string& path, REGSAM access)
{
    // The old handle would be overwritten, and so never closed, if the call below ran first.
    Close();
    return RegCreateKeyEx(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                          &key_, nullptr);
}

LONG RegKey::Open(HKEY parent, const std::string& path, REGSAM access)
{
    Close();
    return RegOpenKeyEx(parent, path.c_str(), 0, access, &key_);
}

void RegKey::Close()
{
    // The member is nulled as well, so a second Close or the destructor does nothing.
    if (key_) RegCloseKey(std::exchange(key_, nullptr));
}

LONG RegKey::SetString(const char* name, const std::string& value)
{
    // The terminating 0 is counted: "ab" is stored as 3 bytes.
    return RegSetValueEx(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>(value.size() + 1));
}

LONG RegKey::SetDword(const char* name, DWORD value)
{
    return RegSetValueEx(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

std::optional<std::string> RegKey::QueryString(const char* name) const
{
    DWORD type = 0, size = 0;
    if (RegQueryValueEx(key_, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    std::string text(size, '\0');
    if (RegQueryValueEx(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The value may have become shorter since its size was asked, so the second call's size
    // counts.
    text.resize(size);
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

std::optional<DWORD> RegKey::QueryDword(const char* name) const
{
    DWORD type = 0, value = 0, size = sizeof value;
    if (RegQueryValueEx(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}

}  // namespace platform
