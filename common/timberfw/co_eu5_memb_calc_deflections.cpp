// The member calculation object: the deflection checks over the host's load cases.
#include "common/timberfw/co_eu5_memb_calc.h"

#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"

namespace timberfw {

// A new case set reads the definition again and starts the maxima afresh; the first call always
// counts as new, whatever identifier the host gives.
HRESULT CoEu5MembCalc::CheckSection(IUnknown* host, LONG* result)
{
    return modulecore::Guarded([&] {
        if (!result) return E_POINTER;
        platform::ComPtr<HostLoadCases> cases;
        if (!host || FAILED(platform::ComPtr<IUnknown>(host).As(cases)) || !cases) return E_FAIL;
        LONG id = 0;
        if (FAILED(cases->GetIdentifier(&id))) id = 0;
        if (!caseSetSeen_ || id != lastCaseSet_) {
            caseSetSeen_ = true;
            lastCaseSet_ = id;
            LoadMemberDefinition();
            engine_.ClearDeflectionMaxima();
            engine_.ClearMessages();
        }
        cases->SetOption(definition_.CodeData.Option1);
        engine_.BindLoadCases(cases.Get());
        *result = engine_.RecalcForCase();
        return S_OK;
    });
}

// The first factor scales the z direction, the second y; deflections that could not be read
// never pass.
HRESULT CoEu5MembCalc::CheckDeflections(double first, double second, LONG* result)
{
    return modulecore::Guarded([&] { return modulecore::Give<LONG>(result, engine_.CheckDeflections(first, second)); });
}

// Deflections the last slot 22 could not read have no ratio: a failure, with a ratio that no
// host reads as satisfied.
HRESULT CoEu5MembCalc::GetDeflectionRatio(double* ratio)
{
    return modulecore::Guarded([&] {
        if (!engine_.DeflectionsUnread()) return modulecore::Give(ratio, engine_.MaxDeflectionRatio());
        if (!ratio) return E_POINTER;
        *ratio = kDeflectionRatioUnread;
        return E_FAIL;
    });
}

}  // namespace timberfw
