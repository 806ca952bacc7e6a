#include "common/codefw/co_norm_code.h"

#include "common/codefw/code_module.h"
#include "common/modulecore/code_object_slots.h"
#include "common/modulecore/unit_table.h"

namespace codefw {

namespace {
constexpr LONG kFrameworkACodeModule = 1;
}

HRESULT CoNormCode::SetHost(HostClientSite* host)
{
    if (!host) return E_POINTER;
    return ThisModule().Context().SetHostClient(host) ? S_OK : E_FAIL;
}

HRESULT CoNormCode::CreateCodeService(IQDsnCodeService** service)
{
    return modulecore::CreateCodeService(ThisModule(), service);
}

HRESULT CoNormCode::GetUnitName(LONG kind, BSTR* name) { return modulecore::GiveUnitName(modulecore::CodeUnitTable(), kind, name); }

HRESULT CoNormCode::GetUnitFactor(LONG kind, double* factor)
{
    return modulecore::GiveUnitFactor(modulecore::CodeUnitTable(), kind, factor);
}

HRESULT CoNormCode::GetModuleKind(LONG* kind)
{
    if (!kind) return E_POINTER;
    *kind = kFrameworkACodeModule;
    return S_OK;
}

HRESULT CoNormCode::GetSpecialFlag(LONG* flag)
{
    if (!flag) return E_POINTER;
    *flag = 0;
    return S_OK;
}

}  // namespace codefw
