// Helpers of the COM tests: a temporary folder, a fresh registry file, test interfaces and
// a coclass that counts its destructions.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/com/comobject.h"
#include "platform/registry/registry.h"

namespace comtest {

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "platform_com_XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Points the registry at an empty file of its own for the life of the object.
class TempRegistry {
public:
    TempRegistry() { platform::registry::SetFilePath(dir_.Path() + "/registry.txt"); }
    ~TempRegistry() { platform::registry::SetFilePath(""); }
    const std::string& Dir() const { return dir_.Path(); }

private:
    TempDir dir_;
};

// The default value of a key, or "<missing>" when the key or the value is not there.
inline std::string ReadDefault(HKEY root, const std::string& subKey)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, subKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return "<missing>";
    char data[512] = {};
    DWORD size = sizeof(data) - 1;
    DWORD type = REG_NONE;
    LONG error = RegQueryValueEx(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    return error == ERROR_SUCCESS ? std::string(data) : "<missing>";
}

inline bool KeyExists(HKEY root, const std::string& subKey)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, subKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

inline void SetDefault(HKEY root, const std::string& subKey, const std::string& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                  static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

struct ITestBase : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{A0B1C2D3-0001-4000-8000-000000000001}");
    using base_interface = IUnknown;
    virtual HRESULT Ping(LONG* value) = 0;

protected:
    ~ITestBase() = default;
};

struct ITestDerived : ITestBase {
    static constexpr IID iid = platform::MakeGuid("{A0B1C2D3-0001-4000-8000-000000000002}");
    using base_interface = ITestBase;
    virtual HRESULT Pong(LONG* value) = 0;

protected:
    ~ITestDerived() = default;
};

struct ITestOther : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{A0B1C2D3-0001-4000-8000-000000000003}");
    using base_interface = IDispatch;
    virtual HRESULT Other(LONG* value) = 0;

protected:
    ~ITestOther() = default;
};

// No coclass lists this one.
struct ITestUnused : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{A0B1C2D3-0001-4000-8000-000000000004}");
    using base_interface = IUnknown;
};

class CoTest : public platform::ComClass<ITestDerived, ITestOther> {
public:
    static inline int destroyed = 0;

    HRESULT Ping(LONG* value) override { return Answer(value, 1); }
    HRESULT Pong(LONG* value) override { return Answer(value, 2); }
    HRESULT Other(LONG* value) override { return Answer(value, 3); }

protected:
    ~CoTest() { ++destroyed; }

private:
    static HRESULT Answer(LONG* value, LONG answer)
    {
        if (!value) return E_POINTER;
        *value = answer;
        return S_OK;
    }
};

inline constexpr CLSID CLSID_Test = platform::MakeGuid("{A0B1C2D3-0002-4000-8000-000000000001}");

}  // namespace comtest
