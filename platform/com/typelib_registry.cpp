// RegisterTypeLib and UnRegisterTypeLib: the "TypeLib" keys of HKEY_CLASSES_ROOT.
#include <string>

#include "platform/com/bstr.h"
#include "platform/com/typelib.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"

namespace {

// "TypeLib\{LIBID}", and the version below it in hexadecimal as Windows writes it.
std::string LibKey(REFGUID libid) { return "TypeLib\\" + platform::GuidToString(libid); }

std::string VersionKey(REFGUID libid, WORD major, WORD minor)
{
    return LibKey(libid) + platform::text::Format("\\%x.%x", unsigned{major}, unsigned{minor});
}

const char* SysKindName(SYSKIND kind)
{
    switch (kind) {
    case SYS_WIN16: return "win16";
    case SYS_MAC: return "mac";
    case SYS_WIN64: return "win64";
    default: return "win32";
    }
}

// Writes the default value of parent\subKey, creating the key.
LONG SetKeyDefault(HKEY parent, const std::string& subKey, const std::string& value)
{
    HKEY key = nullptr;
    LONG error = RegCreateKeyEx(parent, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                nullptr, &key, nullptr);
    if (error != ERROR_SUCCESS) return error;
    error = RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
    return error;
}

}  // namespace

HRESULT RegisterTypeLib(ITypeLib* lib, LPCOLESTR fullPath, LPCOLESTR helpDir)
{
    if (!lib || !fullPath) return E_INVALIDARG;
    const TLIBATTR* attr = nullptr;
    HRESULT hr = lib->GetLibAttr(&attr);
    if (FAILED(hr)) return hr;
    if (!attr) return E_UNEXPECTED;
    platform::BStr name;
    hr = lib->GetName(name.Out());
    if (FAILED(hr)) return hr;

    HKEY version = nullptr;
    if (RegCreateKeyEx(HKEY_CLASSES_ROOT, VersionKey(attr->guid, attr->wMajorVerNum, attr->wMinorVerNum).c_str(),
                       0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &version,
                       nullptr) != ERROR_SUCCESS)
        return TYPE_E_REGISTRYACCESS;
    std::string nameText = name.ToUtf8();
    LONG error = RegSetValueEx(version, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(nameText.c_str()),
                               static_cast<DWORD>(nameText.size() + 1));
    if (error == ERROR_SUCCESS)
        error = SetKeyDefault(version, platform::text::Format("%x\\%s", unsigned{attr->lcid}, SysKindName(attr->syskind)),
                              platform::text::Utf16ToUtf8(fullPath));
    if (error == ERROR_SUCCESS)
        error = SetKeyDefault(version, "FLAGS", platform::text::Format("%x", unsigned{attr->wLibFlags}));
    if (error == ERROR_SUCCESS && helpDir)
        error = SetKeyDefault(version, "HELPDIR", platform::text::Utf16ToUtf8(helpDir));
    RegCloseKey(version);
    return error == ERROR_SUCCESS ? S_OK : TYPE_E_REGISTRYACCESS;
}

// A descriptor library has one locale and one system kind, so the whole version key goes.
HRESULT UnRegisterTypeLib(REFGUID libid, WORD major, WORD minor, LCID /*lcid*/, SYSKIND /*syskind*/)
{
    const std::string versionKey = VersionKey(libid, major, minor);
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, versionKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return TYPE_E_REGISTRYACCESS;
    RegCloseKey(key);
    if (RegDeleteTree(HKEY_CLASSES_ROOT, versionKey.c_str()) != ERROR_SUCCESS) return TYPE_E_REGISTRYACCESS;

    const std::string libKey = LibKey(libid);
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, libKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return S_OK;
    char child[256];
    DWORD length = sizeof(child);
    LONG error = RegEnumKeyEx(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(key);
    if (error == ERROR_NO_MORE_ITEMS && RegDeleteKey(HKEY_CLASSES_ROOT, libKey.c_str()) != ERROR_SUCCESS)
        return TYPE_E_REGISTRYACCESS;
    return S_OK;
}
