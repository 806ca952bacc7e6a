// The member calculation object: the deflection slots 22 to 24, live only for a module that
// gives their hook.
#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/code_module.h"
#include "common/codefw/deflection_ratio.h"
#include "common/modulecore/com_guard.h"
#include "hostapi/host_load_cases.h"

namespace codefw {
namespace {

constexpr LONG kDeflectionsAnswered = 1;

const DeflectionSlots* ModuleDeflectionSlots() { return ThisModuleDefinition().driver.deflections; }

}  // namespace

// A new case set of the host brings the definition up to date and clears the deflections kept
// so far; the host keeps the record's first option for the cases.
HRESULT CoNormMembCalc::CheckSection(IUnknown* host, LONG* result)
{
    if (!result) return E_POINTER;
    if (!ModuleDeflectionSlots()) return S_OK;
    return modulecore::Guarded([&] {
        platform::ComPtr<HostLoadCases> cases;
        if (!host || FAILED(platform::ComPtr<IUnknown>(host).As(cases)) || !cases) return E_FAIL;
        LONG caseSet = 0;
        if (FAILED(cases->GetIdentifier(&caseSet))) return E_FAIL;
        if (caseSet != lastCaseSet_) {
            // A failed read hands the host no option of the record held before, and the next
            // call with this case set tries again.
            if (!PrepareDefinition()) return E_FAIL;
            lastCaseSet_ = caseSet;
            if (CodeCheck* check = driver_.GetCheck()) check->ClearDeflectionResults();
        }
        const LONG* option = driver_.DefinitionParts().options[0];
        if (option && FAILED(cases->SetOption(*option))) return E_FAIL;
        *result = kDeflectionsAnswered;
        return S_OK;
    });
}

HRESULT CoNormMembCalc::CheckDeflections(double, double, LONG* result)
{
    if (!result) return E_POINTER;
    if (ModuleDeflectionSlots()) *result = kDeflectionsAnswered;
    return S_OK;
}

// Without checks, or before a calculation has given deflections, there is no ratio to answer.
HRESULT CoNormMembCalc::GetDeflectionRatio(double* ratio)
{
    if (!ratio) return E_POINTER;
    const DeflectionSlots* slots = ModuleDeflectionSlots();
    if (!slots) return S_OK;
    const CodeCheck* check = driver_.GetCheck();
    const std::optional<DeflectionValues> values = check ? check->DeflectionResults() : std::nullopt;
    if (!values) return E_FAIL;
    const std::optional<double> value =
        MaxDeflectionRatio(driver_.GetMemberLength(), *values, AsConst(driver_.DefinitionParts()), *slots);
    if (!value) return E_FAIL;
    *ratio = *value;
    return S_OK;
}

}  // namespace codefw
