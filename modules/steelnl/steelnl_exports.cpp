// The exports of steelnl: the factory of its calculation object, its release information and
// the four COM entry points, which are stubs (the module is not a COM server). No exception
// leaves them.
#include <new>

#include "modules/steelnl/nen_calc.h"
#include "platform/com/guid.h"
#include "platform/com/hresult.h"

#define STEELNL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Release markers that tools find in the file; read through volatile so that they stay in it.
volatile const char kReleaseMarker[] = "%STEELNL_4.04%";
volatile const char kHostVersionMarker[] = "%KELVAST_STEELNLxxx__v21,0,1,2810";

}  // namespace

// The system's entry point only turns off thread notifications, which this platform never sends.

STEELNL_EXPORT COCAL_CalcInterface* CodeCalcCreateFun()
{
    try {
        return new (std::nothrow) NEN_Calc;
    } catch (...) {
        return nullptr;
    }
}

STEELNL_EXPORT float Rel_Info_STEELNL()
{
    static_cast<void>(kReleaseMarker[0]);
    return 4.04f;
}

STEELNL_EXPORT void Rel_Info_KelvastVersion_STEELNL() { static_cast<void>(kHostVersionMarker[0]); }

STEELNL_EXPORT HRESULT DllCanUnloadNow() { return S_OK; }

STEELNL_EXPORT HRESULT DllGetClassObject(REFCLSID, REFIID, void** object)
{
    if (object) *object = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

STEELNL_EXPORT HRESULT DllRegisterServer() { return S_FALSE; }

STEELNL_EXPORT HRESULT DllUnregisterServer() { return S_OK; }
