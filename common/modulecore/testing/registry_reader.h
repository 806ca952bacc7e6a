// Reads back what registration wrote.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/registry/reg_key.h"

namespace moduletest {

// Any failure to open counts as absence, including a key that exists but refuses read access.
inline bool KeyExists(HKEY root, const std::string& path)
{
    platform::RegKey key;
    return key.Open(root, path, KEY_READ) == ERROR_SUCCESS;
}

// A null name reads the key's default value. A key that cannot be opened gives nullopt, which
// differs from a value stored as empty text.
inline std::optional<std::string> ReadString(HKEY root, const std::string& path, const char* name)
{
    platform::RegKey key;
    if (key.Open(root, path, KEY_READ) != ERROR_SUCCESS) return std::nullopt;
    return key.QueryString(name);
}

inline std::optional<DWORD> ReadDword(HKEY root, const std::string& path, const char* name)
{
    platform::RegKey key;
    if (key.Open(root, path, KEY_READ) != ERROR_SUCCESS) return std::nullopt;
    return key.QueryDword(name);
}

// The names that enumerate(key, index, buffer, length) gives, in stored order.
template <class Enumerate>
std::vector<std::string> NamesUnder(HKEY root, const std::string& path, Enumerate enumerate)
{
    std::vector<std::string> names;
    platform::RegKey key;
    if (key.Open(root, path, KEY_READ) != ERROR_SUCCESS) return names;
    for (DWORD i = 0;; ++i) {
        char name[256];
        // The length goes both ways: the buffer size in, the name's length without its terminator
        // out. It must be set again each round; after "GUID" it would be 4, too small for the next
        // name.
        DWORD length = sizeof name;
        // The index just past the last name makes the call fail, and that is how the loop normally
        // ends.
        if (enumerate(key.Get(), i, name, &length) != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    return names;
}

inline std::vector<std::string> ValueNames(HKEY root, const std::string& path)
{
    return NamesUnder(root, path, [](HKEY key, DWORD i, char* name, DWORD* length) {
        // Only the name is asked for; with type and data left null, the size of a value's data
        // does not matter.
        return RegEnumValue(key, i, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

inline std::vector<std::string> SubkeyNames(HKEY root, const std::string& path)
{
    return NamesUnder(root, path, [](HKEY key, DWORD i, char* name, DWORD* length) {
        return RegEnumKeyEx(key, i, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

}  // namespace moduletest
