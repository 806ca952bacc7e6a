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

// The registered class object's interface iid into object; false when no class object of the
// class serves the context. Asked under the table's lock, which keeps the object alive until its
// interface holds a reference of its own (a class object's QueryInterface calls no COM function).
bool QueryRegistered(REFCLSID clsid, DWORD context, REFIID iid, void** object, HRESULT& hr)
{
    ClassTable& table = Table();
    const std::shared_lock guard(table.mutex);
    for (const Registration& r : table.registrations) {
        if (r.clsid == clsid && (Served(r.context) & Served(context)) != 0) {
            hr = r.object->QueryInterface(iid, object);
            return true;
        }
    }
    return false;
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
    HRESULT hr = S_OK;
    if (QueryRegistered(clsid, context, iid, object, hr)) return hr;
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
