// The member definition object's IDeflectionLimits: the checks of the module's deflection-limits
// dialog that the axis and flange slots do not reach, by name; E_NOTIMPL for a module without.
#include <span>
#include <string>

#include "common/codefw/co_norm_memb_def.h"
#include "common/codefw/code_module.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "platform/com/bstr.h"

namespace codefw {
namespace {

std::span<const OwnDeflectionLimit> OwnLimits() { return ThisModuleDefinition().definitionObject.ownDeflectionLimits; }

const OwnDeflectionLimit* FindOwnLimit(BSTR name)
{
    const std::string wanted = platform::BstrToUtf8(name);
    for (const OwnDeflectionLimit& limit : OwnLimits())
        if (wanted == limit.name) return &limit;
    return nullptr;
}

// body(the check named) for a module with own checks; E_INVALIDARG for a name it has not.
template <class Body>
HRESULT WithOwnLimit(BSTR name, Body&& body)
{
    if (OwnLimits().empty()) return E_NOTIMPL;
    return modulecore::Guarded([&]() -> HRESULT {
        const OwnDeflectionLimit* limit = FindOwnLimit(name);
        return limit ? body(*limit) : E_INVALIDARG;
    });
}

}  // namespace

HRESULT CoNormMembDef::GetLimitNames(HostDataStream* names)
{
    if (OwnLimits().empty()) return E_NOTIMPL;
    if (!names) return E_POINTER;
    return modulecore::Guarded([&]() -> HRESULT {
        for (const OwnDeflectionLimit& limit : OwnLimits()) {
            const platform::BStr text(limit.name);
            if (!text.Get() || FAILED(names->WriteString(text.Get()))) return E_FAIL;
        }
        return S_OK;
    });
}

HRESULT CoNormMembDef::PutLimitFlag(BSTR name, LONG on)
{
    return WithOwnLimit(name, [&](const OwnDeflectionLimit& limit) {
        *limit.on(*record_) = on != 0 ? 1 : 0;
        return S_OK;
    });
}

HRESULT CoNormMembDef::GetLimitFlag(BSTR name, LONG* on)
{
    if (!on) return E_POINTER;
    return WithOwnLimit(name, [&](const OwnDeflectionLimit& limit) { return modulecore::Give<LONG>(on, *limit.on(*record_)); });
}

HRESULT CoNormMembDef::PutLimitValue(BSTR name, double n)
{
    return WithOwnLimit(name, [&](const OwnDeflectionLimit& limit) {
        *limit.divisor(*record_) = n;
        return S_OK;
    });
}

HRESULT CoNormMembDef::GetLimitValue(BSTR name, double* n)
{
    if (!n) return E_POINTER;
    return WithOwnLimit(name, [&](const OwnDeflectionLimit& limit) {
        return modulecore::Give<double>(n, *limit.divisor(*record_));
    });
}

}  // namespace codefw
