/*
 * Hands each call of the code object on to modulecore's shared helpers, which fill the out
 * parameters. The object has no fields: the host client goes into the module-wide state behind
 * ThisTestModule(), so it is kept when this object is released.
 */
#include "common/modulecore/testing/test_module/test_code.h"

#include "common/modulecore/code_object_slots.h"
#include "common/modulecore/out_value.h"
#include "common/modulecore/testing/test_module/test_module.h"

namespace testmodule {
namespace {

constexpr LONG kNoFramework = 0;

// Each row is a kind, its unit name and its factor. Names may repeat, as "m" does for kinds 1, 5
// and 7.
constexpr modulecore::UnitTableEntry kSiUnits[] = {
    {1, "m", 1.0}, {2, "m2", 1.0}, {3, "m3", 1.0}, {4, "m4", 1.0}, {5, "m", 1.0},
    {6, "N", 1.0}, {7, "m", 1.0},  {8, "N*m", 1.0}, {9, "Pa", 1.0},
};

}  // namespace

HRESULT TestCode::SetHost(HostClientSite* host)
{
    // Null is turned away before the holder is touched, so a host client kept earlier stays.
    if (!host) return E_POINTER;
    return ThisTestModule().Host().SetHostClient(host) ? S_OK : E_FAIL;
}

HRESULT TestCode::CreateCodeService(IQDsnCodeService** service)
{
    return modulecore::CreateCodeService(ThisTestModule(), service);
}

HRESULT TestCode::GetUnitName(LONG kind, BSTR* name) { return modulecore::GiveUnitName(kSiUnits, kind, name); }

HRESULT TestCode::GetUnitFactor(LONG kind, double* factor)
{
    return modulecore::GiveUnitFactor(kSiUnits, kind, factor);
}

HRESULT TestCode::GetModuleKind(LONG* kind) { return modulecore::Give(kind, kNoFramework); }

HRESULT TestCode::GetSpecialFlag(LONG* flag) { return modulecore::Give(flag, LONG{0}); }

}  // namespace testmodule
