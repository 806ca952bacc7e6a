// An open registry key, closed on every path.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/registry/registry.h"

namespace platform {

class RegKey {
public:
    RegKey() = default;
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;
    RegKey(RegKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
    ~RegKey() { Close(); }

    LONG Create(HKEY parent, const std::string& path, REGSAM access = KEY_ALL_ACCESS);
    LONG Open(HKEY parent, const std::string& path, REGSAM access);
    void Close();
    HKEY Get() const { return key_; }

    LONG SetString(const char* name, const std::string& value);  // null name: default value
    LONG SetDword(const char* name, DWORD value);
    // The value when it exists with that type.
    std::optional<std::string> QueryString(const char* name) const;
    std::optional<DWORD> QueryDword(const char* name) const;

private:
    HKEY key_ = nullptr;
};

}  // namespace platform
