#include "platform/com/class_servers.h"

#include <cstring>
#include <mutex>
#include <shared_mutex>

#include "platform/com/guid.h"
#include "platform/registry/registry.h"

namespace platform {
namespace {

// The "InprocServer32" path of the class; REGDB_E_CLASSNOTREG when there is none.
HRESULT ServerPath(REFCLSID clsid, std::string& path)
{
    std::string subKey = "CLSID\\" + GuidToString(clsid) + "\\InprocServer32";
    HKEY key = nullptr;
    LONG error = RegOpenKeyEx(HKEY_CLASSES_ROOT, subKey.c_str(), 0, KEY_QUERY_VALUE, &key);
    if (error == ERROR_SUCCESS) {
        DWORD type = REG_NONE;
        DWORD size = 0;
        error = RegQueryValueEx(key, nullptr, nullptr, &type, nullptr, &size);
        if (error == ERROR_SUCCESS && type == REG_SZ) {
            std::string value(size, '\0');
            error = RegQueryValueEx(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size);
            if (error == ERROR_SUCCESS) path.assign(value.c_str());  // up to the terminator
        }
        RegCloseKey(key);
    }
    if (error == ERROR_SUCCESS) return path.empty() ? REGDB_E_CLASSNOTREG : S_OK;
    if (error == ERROR_FILE_NOT_FOUND) return REGDB_E_CLASSNOTREG;
    return HRESULT_FROM_WIN32(error);
}

}  // namespace

bool ClassServers::GuidLess::operator()(const GUID& a, const GUID& b) const
{
    return std::memcmp(&a, &b, sizeof(GUID)) < 0;
}

ClassServers& ClassServers::Instance()
{
    // Never destroyed: the libraries it holds live until the process ends.
    static ClassServers* servers = new ClassServers;
    return *servers;
}

HRESULT ClassServers::GetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    const Server* server = nullptr;
    const HRESULT hr = Resolve(clsid, server);
    if (FAILED(hr)) return hr;
    return server->getClassObject(clsid, iid, object);
}

HRESULT ClassServers::Resolve(REFCLSID clsid, const Server*& server)
{
    // Stamped before the registry is read: a change in between makes the kept answer stale at
    // once, never a stale answer kept.
    RegistryStamp stamp = CurrentRegistryStamp();
    {
        const std::shared_lock lock(mutex_);
        const auto found = classes_.find(clsid);
        if (found != classes_.end() && found->second.stamp == stamp) {
            server = found->second.server;
            return S_OK;
        }
    }
    std::string path;
    const HRESULT hr = ServerPath(clsid, path);
    if (FAILED(hr)) return hr;
    server = Load(path);
    if (!server) return CO_E_DLLNOTFOUND;
    if (!server->getClassObject) return CO_E_ERRORINDLL;
    const std::lock_guard lock(mutex_);
    classes_.insert_or_assign(clsid, Resolved{std::move(stamp), server});
    return S_OK;
}

const ClassServers::Server* ClassServers::Load(const std::string& path)
{
    {
        const std::shared_lock lock(mutex_);
        const auto found = servers_.find(path);
        if (found != servers_.end()) return &found->second;
    }
    // Loaded outside the lock: the library's start-up code may create or register classes.
    HMODULE loaded = LoadLibrary(path.c_str());
    if (!loaded) return nullptr;
    const Server made{loaded, GetProc<DllGetClassObjectFn>(loaded, "DllGetClassObject")};
    const std::lock_guard lock(mutex_);
    const auto [entry, inserted] = servers_.emplace(path, made);
    if (!inserted) FreeLibrary(loaded);  // another thread loaded it first: keep one count
    return &entry->second;
}

}  // namespace platform
