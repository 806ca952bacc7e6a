/*
 * Registers and unregisters the type library that belongs to a module path. Both operations use
 * one loader, so unregistering looks for the library in the same order as registering did. Paths
 * are held as UTF-8 and widened to UTF-16 just before each system call.
 */
#include "common/modulecore/type_library_registration.h"

#include "platform/com/typelib.h"
#include "platform/text/text.h"

namespace modulecore {
namespace {

std::size_t LastSeparator(const std::string& path) { return path.find_last_of("\\/:"); }

HRESULT LoadModuleTypeLib(const std::string& modulePath, platform::ComPtr<ITypeLib>& lib,
                          std::string& loadedFrom)
{
    // Set before each attempt, so that on success it names the file that really held the library;
    // registration passes on that path and its folder.
    loadedFrom = modulePath;
    HRESULT hr = LoadTypeLib(platform::text::Utf8ToUtf16(modulePath).c_str(), lib.Out());
    if (SUCCEEDED(hr)) return hr;
    loadedFrom = TypeLibPathFor(modulePath);
    return LoadTypeLib(platform::text::Utf8ToUtf16(loadedFrom).c_str(), lib.Out());
}

}  // namespace

std::string TypeLibPathFor(const std::string& modulePath)
{
    const std::size_t dot = modulePath.rfind('.');
    const std::size_t sep = LastSeparator(modulePath);
    // A dot in a folder name must not count: in "C:\v1.2\mod" the last dot is at 5 and the last
    // separator at 7, so the result is "C:\v1.2\mod.tlb", not "C:\v1.tlb".
    const bool hasExtension = dot != std::string::npos && (sep == std::string::npos || dot > sep);
    return (hasExtension ? modulePath.substr(0, dot) : modulePath) + ".tlb";
}

std::string FolderOf(const std::string& path)
{
    const std::size_t sep = LastSeparator(path);
    return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

HRESULT RegisterModuleTypeLib(const std::string& modulePath)
{
    platform::ComPtr<ITypeLib> lib;
    std::string path;
    HRESULT hr = LoadModuleTypeLib(modulePath, lib, path);
    if (FAILED(hr)) return hr;
    const std::u16string wide = platform::text::Utf8ToUtf16(path);
    const std::u16string help = platform::text::Utf8ToUtf16(FolderOf(path));
    return RegisterTypeLib(lib.Get(), wide.c_str(), help.c_str());
}

HRESULT UnregisterModuleTypeLib(const std::string& modulePath)
{
    platform::ComPtr<ITypeLib> lib;
    std::string path;
    HRESULT hr = LoadModuleTypeLib(modulePath, lib, path);
    if (FAILED(hr)) return hr;
    const TLIBATTR* attr = nullptr;
    hr = lib->GetLibAttr(&attr);
    if (FAILED(hr) || !attr) return FAILED(hr) ? hr : E_FAIL;
    return UnRegisterTypeLib(attr->guid, attr->wMajorVerNum, attr->wMinorVerNum, attr->lcid, attr->syskind);
}

}  // namespace modulecore
