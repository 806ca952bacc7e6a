// The member results object: its language and units, the status, the single values and the
// deflection checks.
#include "common/timberfw/co_eu5_memb_res.h"

#include <optional>

#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "common/timberfw/co_eu5_memb_calc.h"
#include "common/timberfw/drw_run.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_member_deflection_checks.h"
#include "common/timberfw/timber_module.h"
#include "platform/com/bstr.h"

namespace timberfw {
namespace {

using modulecore::Give;

constexpr LONG kStatusStrength = 0;
constexpr LONG kStatusDeflections = 1;
constexpr LONG kStatusOwn = 2;
constexpr LONG kHasDetails = 1;
constexpr LONG kDisplacementActive = 2;  // the displacement bit of the definition's flags

// The record's values of slot 12, by index.
constexpr double EC5_CalcRecord::*kResultValues[] = {&EC5_CalcRecord::LambdaY, &EC5_CalcRecord::LambdaZ,
                                                     &EC5_CalcRecord::MaxRatio, &EC5_CalcRecord::RatioLimit};

// A stopped run is not checked; the slenderness limit comes before the ratio; equality passes.
LONG StrengthStatus(const EC5_CalcRecord& record)
{
    if (RunStopped(record.CheckFlags)) return kStatusNotChecked;
    if (record.SlendernessExceeded != 0) return kStatusSlenderness;
    return record.MaxRatio <= record.RatioLimit ? kStatusPassed : kStatusFailed;
}

}  // namespace

CoEu5MembRes::CoEu5MembRes()
{
    holder_.Init(&hostData_, &record_, &definition_, &ThisModule().Language());
    holder_.Context().SetCauseCases(&causeCases_);
    holder_.SetDetailDialogRunner(&RunDetailChecksDialog);
    // A results object shows one state: each unit and value text is asked of the host once.
    hostData_.KeepUnitTexts();
}

HRESULT CoEu5MembRes::SetLanguage(LONG language)
{
    return modulecore::Guarded([&] {
        language_ = language;
        return holder_.Context().SwitchLanguage(language);
    });
}

HRESULT CoEu5MembRes::SetUnitService(HostUnitService* units)
{
    if (!units) return E_FAIL;
    units_ = platform::ComPtr<HostUnitService>(units);
    hostData_.BindUnits(units);
    return S_OK;
}

HRESULT CoEu5MembRes::InitUnits(LONG unitSystem)
{
    return modulecore::Guarded([&] {
        if (units_) units_->Init(unitSystem);
        hostData_.ForgetUnitTexts();
        return S_OK;
    });
}

HRESULT CoEu5MembRes::Reserved10(LONG) { return E_FAIL; }

HRESULT CoEu5MembRes::GetStatus(LONG which, LONG* status)
{
    return modulecore::Guarded([&] {
        if (!status) return E_POINTER;
        switch (which) {
        case kStatusStrength: return Give(status, StrengthStatus(record_));
        case kStatusDeflections: return Give(status, MemberDeflectionStatus(holder_.Context()));
        case kStatusOwn: return Give<LONG>(status, 1);
        default: return E_FAIL;
        }
    });
}

HRESULT CoEu5MembRes::GetResultValue(LONG which, double* value)
{
    if (!value) return E_POINTER;
    if (which < 0 || which >= static_cast<LONG>(std::size(kResultValues))) return E_FAIL;
    return Give(value, record_.*kResultValues[which]);
}

HRESULT CoEu5MembRes::HasDetails(LONG* has) { return Give(has, kHasDetails); }

HRESULT CoEu5MembRes::GetCheckActive(LONG check, LONG* active)
{
    return modulecore::Guarded([&] {
        if (!active) return E_POINTER;
        *active = 0;
        const std::optional<EC5_MemberDeflectionCheck> found = MemberDeflectionCheck(holder_.Context(), check);
        if (!found) return E_FAIL;
        if (found->active) *active = check < 2 ? 1 : kDisplacementActive;
        return S_OK;
    });
}

// An active check that cannot be evaluated has no ratio: E_FAIL with 0, so that no host reads it
// as a ratio that passes; it fails in status 1.
HRESULT CoEu5MembRes::GetCheckRatio(LONG check, double* ratio)
{
    return modulecore::Guarded([&] {
        if (!ratio) return E_POINTER;
        *ratio = 0.0;
        const std::optional<EC5_MemberDeflectionCheck> found = MemberDeflectionCheck(holder_.Context(), check);
        if (!found || (found->active && !found->ratio)) return E_FAIL;
        *ratio = found->ratio.value_or(0.0);
        return S_OK;
    });
}

HRESULT CoEu5MembRes::GetCheckText(LONG check, BSTR* text)
{
    return modulecore::Guarded([&] {
        if (!text) return E_POINTER;
        const std::optional<EC5_MemberDeflectionCheck> found = MemberDeflectionCheck(holder_.Context(), check);
        if (!found) return E_FAIL;
        *text = platform::AllocBstr(found->caseText);
        return *text ? S_OK : E_OUTOFMEMORY;
    });
}

HRESULT CoEu5MembRes::GetUncheckedPart(LONG check, BSTR* reason)
{
    return modulecore::Guarded([&] {
        if (!reason) return E_POINTER;
        *reason = nullptr;
        if (check < 0 || check >= kHostDeflectionChecks) return E_FAIL;
        *reason = platform::AllocBstr(MemberUncheckedPart(holder_.Context(), check));
        return *reason ? S_OK : E_OUTOFMEMORY;
    });
}

void CoEu5MembRes::PutCauseCases(const EC5_CauseCases& cases) { causeCases_ = cases; }

}  // namespace timberfw
