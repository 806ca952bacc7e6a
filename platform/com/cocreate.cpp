#include "platform/com/cocreate.h"

#include <mutex>
#include <shared_mutex>
#include <vector>

#include "platform/com/class_servers.h"
#include "platform/com/comptr.h"
#include "platform/sync/read_mostly_mutex.h"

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

// The class objects of this process, shared by every module; every creation reads it, on any
// thread, and registrations are rare. Never destroyed: the objects it holds live until the
// process ends.
struct ClassTable {
    platform::sync::ReadMostlyMutex mutex;
    std::vector<Registration> registrations;
    DWORD nextCookie = 1;
};

ClassTable& Table()
{
    static ClassTable* table = new ClassTable;
    return *table;
}

// Every server runs in this process, so a local server is served as an in-process one.
DWORD Served(DWORD context) { return (context & kServerContexts) ? (context | kServerContexts) : context; }

// The class object registered for the class and the context, with a reference of the caller's
// own; null when none serves it. Its QueryInterface is called outside the table's lock, which
// lets no nested reader through while a registration waits: a class object that creates another
// object there would wait on the registration, and the registration on it.
ComPtr<IUnknown> FindRegistered(REFCLSID clsid, DWORD context)
{
    ClassTable& table = Table();
    const std::shared_lock guard(table.mutex);
    for (const Registration& r : table.registrations) {
        if (r.clsid == clsid && (Served(r.context) & Served(context)) != 0) return ComPtr<IUnknown>(r.object);
    }
    return {};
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
    const std::lock_guard guard(table.mutex);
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
        const std::lock_guard guard(table.mutex);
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
    if (const ComPtr<IUnknown> registered = FindRegistered(clsid, context)) return registered->QueryInterface(iid, object);
    if ((context & kServerContexts) == 0) return REGDB_E_CLASSNOTREG;
    return platform::ClassServers::Instance().GetClassObject(clsid, iid, object);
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
