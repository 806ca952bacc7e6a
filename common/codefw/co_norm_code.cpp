#include "common/codefw/co_norm_code.h"

#include "common/codefw/code_module.h"
#include "common/modulecore/unit_table.h"
#include "common/modulecore/com_guard.h"
#include "platform/com/bstr.h"
#include "platform/com/cocreate.h"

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
    return modulecore::Guarded([&] {
        if (!service) return E_POINTER;
        *service = nullptr;
        return CoCreateInstance(ThisModule().Definition().codeServiceClsid, nullptr,
                                CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IQDsnCodeService::iid,
                                reinterpret_cast<void**>(service));
    });
}

HRESULT CoNormCode::GetUnitName(LONG kind, BSTR* name)
{
    if (!name) return E_POINTER;
    *name = platform::AllocBstr(modulecore::FindUnit(modulecore::CodeUnitTable(), kind).name);
    return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT CoNormCode::GetUnitFactor(LONG kind, double* factor)
{
    if (!factor) return E_POINTER;
    *factor = modulecore::FindUnit(modulecore::CodeUnitTable(), kind).factor;
    return S_OK;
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
