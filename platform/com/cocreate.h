// Object creation: class objects registered in this process first, then the registry's
// "InprocServer32" entry of the class, loaded through LoadLibrary and its DllGetClassObject.
#pragma once

#include "platform/com/classfactory.h"

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_ALL = 0x17;

inline constexpr DWORD REGCLS_SINGLEUSE = 0;
inline constexpr DWORD REGCLS_MULTIPLEUSE = 1;

// Registers a class object of this process; the platform holds a reference until revoked.
// Every server runs in this process, so CLSCTX_INPROC_SERVER and CLSCTX_LOCAL_SERVER serve
// each other's requests and REGCLS_SINGLEUSE limits nothing. Cookies count from 1.
HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD context, DWORD flags,
                              DWORD* cookie);
// E_INVALIDARG for a cookie that names no registration.
HRESULT CoRevokeClassObject(DWORD cookie);
// REGDB_E_CLASSNOTREG when neither a registered object nor a registry entry knows the class;
// CO_E_DLLNOTFOUND when the server file cannot be loaded; CO_E_ERRORINDLL when it has no
// DllGetClassObject. Libraries loaded here stay loaded for the life of the process. The registry
// is asked only when the context names an in-process or a local server.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID iid, void** object);
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object);

// Signatures of a module's exports.
using DllGetClassObjectFn = HRESULT (*)(REFCLSID clsid, REFIID iid, void** object);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();
