// A fresh registry file in a folder of its own for each test, and small helpers.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry/registry.h"

namespace registry_test {

// A key handle closed when it goes out of scope.
class OpenKey {
public:
    OpenKey() = default;
    // A copy would hold the same handle, and both destructors would close it.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey()
    {
        if (key_ != nullptr) RegCloseKey(key_);
    }

    // Lets a registry call store the handle here. Pass an OpenKey that is still empty: a handle
    // already held would be overwritten without being closed.
    HKEY* Out() { return &key_; }
    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// Creates the key or opens it if it exists, always asking for full access.
inline LONG Create(HKEY parent, const char* path, OpenKey& key, DWORD* disposition = nullptr)
{
    return RegCreateKeyEx(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                          key.Out(), disposition);
}

inline LONG Open(HKEY parent, const char* path, OpenKey& key, REGSAM access = KEY_ALL_ACCESS)
{
    return RegOpenKeyEx(parent, path, 0, access, key.Out());
}

inline LONG SetString(HKEY key, const char* name, std::string_view text)
{
    std::string const data(text);  // with its terminating 0
    // The size includes the terminator: "kept" is passed as 5 bytes.
    return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                         static_cast<DWORD>(data.size() + 1));
}

inline LONG SetDword(HKEY key, const char* name, DWORD value)
{
    return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

// The stored string without its terminator, or nothing when the query fails.
inline std::optional<std::string> QueryString(HKEY key, const char* name)
{
    char buffer[512] = {};
    DWORD size = sizeof buffer;
    DWORD type = REG_NONE;
    // The call comes first because it fills type and size. The size is tested for 0 before size -
    // 1 is used as an index. A string of more than 511 characters doesn't fit the buffer and gives
    // nothing, like a missing one.
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
        type != REG_SZ || size == 0 || buffer[size - 1] != '\0') {
        return std::nullopt;
    }
    return std::string(buffer, size - 1);
}

inline std::optional<DWORD> QueryDword(HKEY key, const char* name)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = REG_NONE;
    // A value of another type or size also gives nothing, so an empty result alone doesn't prove
    // that the value is missing.
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value) {
        return std::nullopt;
    }
    return value;
}

// Asks for read access, which a read-only root still grants. Any failure to open counts as "does
// not exist", not just a missing key.
inline bool KeyExists(HKEY parent, const char* path)
{
    OpenKey key;
    return Open(parent, path, key, KEY_READ) == ERROR_SUCCESS;
}

// Base of the registry tests. A derived class that overrides SetUp calls this one first, since
// registry calls depend on the file path set there.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so it needs a writable string, and folder_ can be
        // taken from it only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "registry_test_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        platform::registry::SetFilePath(Path());
    }

    // The path and the read-only marks belong to the process, not to the test object, and would
    // carry over into the next test. An OpenKey member of a derived class closes later still, when
    // the test object is destroyed. A failed removal is ignored and does not fail the test.
    void TearDown() override
    {
        platform::registry::SetFilePath("");
        platform::registry::SetReadOnly(HKEY_LOCAL_MACHINE, false);
        platform::registry::SetReadOnly(HKEY_CLASSES_ROOT, false);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string Path() const { return (folder_ / "registry.txt").string(); }

    // Reads the bytes unchanged; a file that doesn't exist yet gives an empty string.
    std::string ReadText() const
    {
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Replaces the file directly, without going through the registry calls.
    void WriteText(std::string_view text) const
    {
        std::ofstream out(Path(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    std::filesystem::path folder_;
};

}  // namespace registry_test
