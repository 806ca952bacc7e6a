// The member results object: its container, language and units, the record's status and values, and
// the bound definition and host data.
#include "common/codefw/co_norm_memb_res.h"

#include <cmath>
#include <optional>

#include "common/codefw/code_module.h"
#include "common/codefw/definition_record_read.h"
#include "common/codefw/driver_hooks.h"
#include "common/codefw/results/detailed_report.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "common/modulecore/report_key_slots.h"
#include "platform/com/bstr.h"

namespace codefw {
namespace {

using modulecore::Give;

// The record's status as the host reads it: -3 limit slenderness reached, 1 passed, else 0.
LONG HostStatusOfRecord(LONG recordStatus)
{
    switch (recordStatus) {
    case -1: return -3;
    case 1: return 1;
    default: return 0;
    }
}

constexpr int kResultValueCount = 4;

bool IsDeflectionCheck(LONG check) { return check >= 0 && check < kSubjectCount; }

// Magnitude: a deflection beyond its limit in either direction fails.
constexpr double kDeflectionRatioLimit = 1.0;

}  // namespace

bool CoNormMembRes::AnswersDeflectionChecks() const
{
    return module_.hooks.deflections || results_->HasOwnDeflectionChecks();
}

// Every check that is on has a ratio of magnitude at most 1.0; a ratio that cannot be formed never
// passes.
bool CoNormMembRes::DeflectionChecksPassed() const
{
    if (!AnswersDeflectionChecks()) return true;
    const DeflectionSlots* pairing = module_.hooks.deflections;
    for (int check = 0; check < kSubjectCount; ++check) {
        if (results_->IsCheckActive(pairing, check) == 0) continue;
        const std::optional<double> ratio = results_->GetCheckRatio(pairing, check);
        if (!ratio || !(std::fabs(*ratio) <= kDeflectionRatioLimit)) return false;
    }
    return true;
}

HRESULT CoNormMembRes::Construct(const MembResModule& module)
{
    return modulecore::Guarded([&] {
        if (!module.createResults || !module.context) return E_FAIL;
        results_ = module.createResults();
        if (!results_) return E_FAIL;
        module_ = module;
        results_->SetContext(module.context);
        results_->SetOwner(this);
        return S_OK;
    });
}

HRESULT CoNormMembRes::SetLanguage(LONG language)
{
    return modulecore::Guarded([&] {
        return module_.context->SwitchLanguage(module_.shortName, module_.reportName, language) ? S_OK : E_FAIL;
    });
}

HRESULT CoNormMembRes::SetUnitService(HostUnitService* units)
{
    results_->SetUnitService(units);
    return S_OK;
}

HRESULT CoNormMembRes::InitUnits(LONG unitSystem)
{
    return modulecore::Guarded([&] {
        results_->InitUnits(unitSystem);
        return S_OK;
    });
}

HRESULT CoNormMembRes::Reserved10(LONG) { return E_FAIL; }

HRESULT CoNormMembRes::GetStatus(LONG which, LONG* status)
{
    if (!status) return E_POINTER;
    switch (which) {
    case 0: return Give(status, HostStatusOfRecord(results_->GetStatus()));
    case 1:
        if (module_.hooks.status1 == ServiceStatusAnswer::passed) return Give<LONG>(status, 1);
        return modulecore::Guarded([&] { return Give<LONG>(status, DeflectionChecksPassed() ? 1 : 0); });
    case 2: return module_.hooks.status2 ? Give(status, *module_.hooks.status2) : E_FAIL;
    default: return E_FAIL;
    }
}

HRESULT CoNormMembRes::GetResultValue(LONG which, double* value)
{
    if (!value) return E_POINTER;
    if (which < 0 || which >= kResultValueCount) return E_FAIL;
    *value = results_->GetValue(which);
    return S_OK;
}

HRESULT CoNormMembRes::HasDetails(LONG* has) { return Give<LONG>(has, results_->HasDetailedDialog() ? 1 : 0); }
// Without deflection checks the slots keep the framework's answers; a check outside 0..3 answers
// 0, 0.0 or no text with E_FAIL, and so does a ratio that cannot be formed.
HRESULT CoNormMembRes::GetCheckActive(LONG check, LONG* active)
{
    return modulecore::Guarded([&] {
        if (!active) return E_POINTER;
        if (!AnswersDeflectionChecks()) return S_OK;
        *active = 0;
        if (!IsDeflectionCheck(check)) return E_FAIL;
        *active = results_->IsCheckActive(module_.hooks.deflections, check);
        return S_OK;
    });
}

HRESULT CoNormMembRes::GetCheckRatio(LONG check, double* ratio)
{
    return modulecore::Guarded([&] {
        if (!ratio) return E_POINTER;
        if (!AnswersDeflectionChecks()) return S_OK;
        *ratio = 0.0;
        if (!IsDeflectionCheck(check)) return E_FAIL;
        const std::optional<double> value = results_->GetCheckRatio(module_.hooks.deflections, check);
        if (!value) return E_FAIL;
        *ratio = *value;
        return S_OK;
    });
}

HRESULT CoNormMembRes::GetUncheckedPart(LONG check, BSTR* reason)
{
    return modulecore::Guarded([&] {
        if (!reason) return E_POINTER;
        *reason = nullptr;
        if (!IsDeflectionCheck(check)) return E_FAIL;
        return modulecore::GiveText(reason, AnswersDeflectionChecks() ? results_->GetUncheckedPart(check) : "");
    });
}

HRESULT CoNormMembRes::GetCheckText(LONG check, BSTR* text)
{
    return modulecore::Guarded([&] {
        if (!text) return E_POINTER;
        *text = nullptr;
        if (!AnswersDeflectionChecks()) return modulecore::GiveText(text, "");
        if (!IsDeflectionCheck(check)) return E_FAIL;
        return modulecore::GiveText(text, results_->GetCheckText(module_.hooks.deflections, check));
    });
}

HRESULT CoNormMembRes::GetReportTemplate(BSTR* name)
{
    return modulecore::Guarded([&] {
        if (!name) return E_POINTER;
        *name = nullptr;
        std::string file;
        DetailedReport* detailed = results_->DetailedMode() ? results_->Detailed() : nullptr;
        if (detailed) file = detailed->TemplateName();
        else if (!CopyIfNotEmpty(module_.context->GetReportTemplateName(), file) &&
            module_.hooks.emptyTemplate == EmptyTemplateAnswer::fails)
            return E_FAIL;
        *name = platform::AllocBstr(file);
        return *name ? S_OK : E_OUTOFMEMORY;
    });
}

HRESULT CoNormMembRes::Save(HostDataStream* stream)
{
    return modulecore::Guarded([&] { return stream && results_->Save(stream) ? S_OK : E_FAIL; });
}

HRESULT CoNormMembRes::Load(HostDataStream* stream)
{
    return modulecore::Guarded([&] { return stream && results_->Load(stream) ? S_OK : E_FAIL; });
}

// The definition is read into a record of its own and kept only when the whole read succeeded.
HRESULT CoNormMembRes::SetDefinition(IQDsnMembDef* definition)
{
    return modulecore::Guarded([&] {
        if (!definition) return E_FAIL;
        double memberLength = 0.0;
        if (FAILED(definition->GetMemberLength(&memberLength))) return E_FAIL;
        const CreateDefinitionRecordFn create = ThisModule().Definition().createRecord;
        const std::unique_ptr<DefinitionRecord> record = create ? create() : nullptr;
        if (!record || !ReadDefinitionRecord(definition, RecordSourceOf(definition).Get(), *record, memberLength))
            return E_FAIL;
        results_->SetDefinition(*record, memberLength);
        definition_ = platform::ComPtr<IQDsnMembDef>(definition);
        return S_OK;
    });
}

HRESULT CoNormMembRes::BindMember(HostMemberData* member)
{
    results_->BindMember(member);
    return S_OK;
}

HRESULT CoNormMembRes::BindSection(HostSectionData* section)
{
    results_->BindSection(section);
    return S_OK;
}

HRESULT CoNormMembRes::BindForces(HostForcesData* forces)
{
    results_->BindForces(forces);
    return S_OK;
}

HRESULT CoNormMembRes::GetDefinition(IQDsnMembDef** definition) { return Give(definition, definition_.Get()); }
HRESULT CoNormMembRes::GetMember(HostMemberData** member) { return Give(member, results_->GetMember()); }
HRESULT CoNormMembRes::GetSection(HostSectionData** section) { return Give(section, results_->GetSection()); }
HRESULT CoNormMembRes::GetForces(HostForcesData** forces) { return Give(forces, results_->GetForces()); }

}  // namespace codefw
