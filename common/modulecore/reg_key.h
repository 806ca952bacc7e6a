// An open registry key, closed on every path.
#pragma once

#include <string>
#include <utility>

#include "platform/registry/registry.h"

namespace modulecore {

// Owns at most one key handle, null when none is open. It can be moved but not copied, so two
// objects never close the same handle.
class RegKey {
public:
    RegKey() = default;
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;
    // The source is left with null, so its destructor closes nothing.
    RegKey(RegKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
    ~RegKey() { Close(); }

    LONG Create(HKEY parent, const std::string& path, REGSAM access = KEY_ALL_ACCESS);
    LONG Open(HKEY parent, const std::string& path, REGSAM access);
    LONG SetString(const char* name, const std::string& value);  // null name: default value
    LONG SetDword(const char* name, DWORD value);
    void Close();
    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

}  // namespace modulecore
