#include "platform/com/cocreate.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/com/comptr.h"
#include "platform/com/guid.h"
#include "platform/dynlib/dynlib.h"
#include "platform/registry/registry.h"

using platform::ComPtr;

namespace {

constexpr DWORD kServerContexts = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER;
constexpr DWORD kKnownContexts = kServerContexts | CLSCTX_INPROC_HANDLER;

struct Registration {
    DWORD cookie;
    CLSID clsid;
    IUnknown* object;  // one reference, released on revoke
    DWORD context;
};

// The class objects of this process and the servers loaded for it, shared by every module.
// Never destroyed: the libraries and objects it holds live until the process ends.
struct ClassTable {
    std::mutex mutex;
    std::vector<Registration> registrations;
    DWORD nextCookie = 1;
    std::map<std::string, HMODULE> servers;  // by the path the registry gave
};

ClassTable& Table()
{
    static ClassTable* table = new ClassTable;
    return *table;
}

// Every server runs in this process, so a local server is served as an in-process one.
DWORD Served(DWORD context) { return (context & kServerContexts) ? (context | kServerContexts) : context; }

ComPtr<IUnknown> FindRegistered(REFCLSID clsid, DWORD context)
{
    ClassTable& table = Table();
    std::lock_guard<std::mutex> guard(table.mutex);
    for (const Registration& r : table.registrations)
        if (r.clsid == clsid && (Served(r.context) & Served(context)) != 0) return ComPtr<IUnknown>(r.object);
    return nullptr;
}

// The "InprocServer32" path of the class; REGDB_E_CLASSNOTREG when there is none.
HRESULT ServerPath(REFCLSID clsid, std::string& path)
{
    std::string subKey = "CLSID\\" + platform::GuidToString(clsid) + "\\InprocServer32";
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

// The server library, loaded once and kept for the process; null when it cannot be loaded.
HMODULE LoadServer(const std::string& path)
{
    ClassTable& table = Table();
    {
        std::lock_guard<std::mutex> guard(table.mutex);
        auto found = table.servers.find(path);
        if (found != table.servers.end()) return found->second;
    }
    // Loaded outside the mutex: the library's start-up code may register class objects.
    HMODULE loaded = LoadLibrary(path.c_str());
    if (!loaded) return nullptr;
    std::lock_guard<std::mutex> guard(table.mutex);
    auto [entry, inserted] = table.servers.emplace(path, loaded);
    if (!inserted) FreeLibrary(loaded);  // another thread loaded it first: keep one count
    return entry->second;
}

HRESULT GetServerClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    std::string path;
    HRESULT hr = ServerPath(clsid, path);
    if (FAILED(hr)) return hr;
    HMODULE server = LoadServer(path);
    if (!server) return CO_E_DLLNOTFOUND;
    auto getClassObject = platform::GetProc<DllGetClassObjectFn>(server, "DllGetClassObject");
    if (!getClassObject) return CO_E_ERRORINDLL;
    return getClassObject(clsid, iid, object);
}

}  // namespace

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD context, DWORD /*flags*/,
                              DWORD* cookie)
{
    // Every connection comes from this process, where REGCLS_SINGLEUSE limits nothing.
    if (!cookie) return E_POINTER;
    *cookie = 0;
    if (!classObject || (context & kKnownContexts) == 0) return E_INVALIDARG;
    ClassTable& table = Table();
    std::lock_guard<std::mutex> guard(table.mutex);
    classObject->AddRef();
    table.registrations.push_back({table.nextCookie, clsid, classObject, context});
    *cookie = table.nextCookie++;
    return S_OK;
}

HRESULT CoRevokeClassObject(DWORD cookie)
{
    IUnknown* object = nullptr;
    {
        ClassTable& table = Table();
        std::lock_guard<std::mutex> guard(table.mutex);
        for (auto it = table.registrations.begin(); it != table.registrations.end(); ++it) {
            if (it->cookie == cookie) {
                object = it->object;
                table.registrations.erase(it);
                break;
            }
        }
    }
    if (!object) return E_INVALIDARG;
    object->Release();  // outside the mutex: the last release may call back into COM
    return S_OK;
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* /*reserved*/, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (ComPtr<IUnknown> registered = FindRegistered(clsid, context))
        return registered->QueryInterface(iid, object);
    if ((context & kServerContexts) == 0) return REGDB_E_CLASSNOTREG;
    return GetServerClassObject(clsid, iid, object);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    ComPtr<IClassFactory> factory;
    HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, factory.OutVoid());
    if (FAILED(hr)) return hr;
    if (!factory) return E_UNEXPECTED;
    return factory->CreateInstance(outer, iid, object);
}
