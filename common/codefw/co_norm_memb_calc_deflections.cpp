// The member calculation object: the deflection slots 22 to 24, live only for a module that
// gives their hook: the record's values paired with its limits, or its checks' own search of the
// host's cases.
#include "common/codefw/co_norm_memb_calc.h"
#include "common/codefw/code_module.h"
#include "common/codefw/deflection_ratio.h"
#include "common/modulecore/com_guard.h"
#include "hostapi/host_load_cases.h"

namespace codefw {
namespace {

constexpr LONG kDeflectionsAnswered = 1;

bool Searches(const DriverHooks& hooks) { return hooks.deflectionCourse == DeflectionCourse::checkSearch; }
bool DeflectionsLive(const DriverHooks& hooks) { return Searches(hooks) || hooks.deflections; }

}  // namespace

// A new case set of the host (and the first one slot 22 sees, whatever its identifier) brings the
// definition up to date and clears the deflections kept so far; the host keeps the record's first
// option for the cases.
HRESULT CoNormMembCalc::CheckSection(IUnknown* host, LONG* result)
{
    if (!result) return E_POINTER;
    if (!DeflectionsLive(hooks_)) return S_OK;
    return modulecore::Guarded([&] {
        platform::ComPtr<HostLoadCases> cases;
        if (!host || FAILED(platform::ComPtr<IUnknown>(host).As(cases)) || !cases) return E_FAIL;
        LONG caseSet = 0;
        if (FAILED(cases->GetIdentifier(&caseSet))) return E_FAIL;
        // A failed read hands the host no option of the record held before, and the next call
        // with this case set tries again.
        if (caseSet != lastCaseSet_ && !StartCaseSet(caseSet)) return E_FAIL;
        const LONG* option = driver_.DefinitionParts().options[0];
        if (option && FAILED(cases->SetOption(*option))) return E_FAIL;
        if (Searches(hooks_)) return SearchDeflections(*cases.Get(), result);
        *result = kDeflectionsAnswered;
        return S_OK;
    });
}

bool CoNormMembCalc::StartCaseSet(LONG caseSet)
{
    if (!PrepareDefinition()) return false;
    lastCaseSet_ = caseSet;
    if (CodeCheck* check = driver_.GetCheck()) check->ClearDeflectionResults();
    return true;
}

// Without checks there is nothing to search: the case set is not passed.
HRESULT CoNormMembCalc::SearchDeflections(HostLoadCases& cases, LONG* result)
{
    CodeCheck* check = driver_.GetCheck();
    *result = check ? check->SearchDeflections(cases) : 0;
    return S_OK;
}

HRESULT CoNormMembCalc::CheckDeflections(double factorZ, double factorY, LONG* result)
{
    if (!result) return E_POINTER;
    if (!Searches(hooks_)) {
        if (hooks_.deflections) *result = kDeflectionsAnswered;
        return S_OK;
    }
    return modulecore::Guarded([&] {
        CodeCheck* check = driver_.GetCheck();
        *result = check ? check->CheckScaledDeflections(factorZ, factorY) : 0;
        return S_OK;
    });
}

// Without checks, or before a calculation has given deflections, there is no ratio to answer.
HRESULT CoNormMembCalc::GetDeflectionRatio(double* ratio)
{
    if (!ratio) return E_POINTER;
    if (!DeflectionsLive(hooks_)) return S_OK;
    return modulecore::Guarded([&] {
        CodeCheck* check = driver_.GetCheck();
        std::optional<double> value;
        if (check && Searches(hooks_)) {
            value = check->SearchedDeflectionRatio();
        } else if (check) {
            const std::optional<DeflectionValues> values = check->DeflectionResults();
            if (values)
                value = MaxDeflectionRatio(driver_.GetMemberLength(), *values, AsConst(driver_.DefinitionParts()),
                                           *hooks_.deflections);
        }
        if (!value) return E_FAIL;
        *ratio = *value;
        return S_OK;
    });
}

}  // namespace codefw
