// The member results object: carries the results of one calculated member point to the host. It
// holds the module's results container and forwards the host's questions to it: status and values,
// items, grid tables, report keys and the results dialog.
//
// Framework A's answers: slot 10 fails; status 1 is always 1 and status 2 -2 (slot 11); no
// detailed checks (13: 0; 1 for a module with a detailed-check dialog, which dialog kind 2 runs
// modally); no deflection checks (14 and 15: S_OK with the out value untouched, 16: an empty
// text); dialog kinds 0 and 1 only otherwise; slot 40 does nothing. A module changes statuses 1
// and 2 and the deflection checks through its ResultsObjectHooks (or its results' own checks),
// and slot 17's answer without a report template name (E_FAIL here). A module with detailed checks (ResultsModule::createDetailed) has
// a detailed mode: while it is on, slots 17 and 36 to 39 answer the detailed report and slot 40
// sets the row of its repeated block. Beside the host's interface it answers IDetailedChecks,
// IDetailedCheckRatios and IDetailedCheckCauses over those checks (E_NOTIMPL from every slot for a
// module without them), IDeflectionCheckParts over its deflection checks (empty for a module
// whose results have no such part), and takes what the calculation's check found beside the
// record (INormResultsBeside).
#pragma once

#include <memory>
#include <string>

#include "common/codefw/member_results.h"
#include "common/codefw/module_context.h"
#include "common/codefw/results_beside.h"
#include "common/codefw/results_object_hooks.h"
#include "common/modulecore/report_key_slots.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "hostapi/refhost/deflection_parts.h"
#include "hostapi/refhost/detailed_checks.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace codefw {

// What a results object takes from its module.
struct MembResModule {
    CreateMemberResultsFn createResults = nullptr;
    ModuleContext* context = nullptr;  // the module's; outlives the object
    const char* shortName = "";       // names the language library
    const char* reportName = "";      // names the report template
    ResultsObjectHooks hooks{};
};

class CoNormMembRes
    : public platform::ComClass<IQDsnMembRes, IDetailedChecks, IDetailedCheckRatios, IDetailedCheckCauses,
                                IDeflectionCheckParts, INormResultsBeside> {
public:
    CoNormMembRes() = default;
    CoNormMembRes(const CoNormMembRes&) = delete;
    CoNormMembRes& operator=(const CoNormMembRes&) = delete;
    ~CoNormMembRes() = default;  // the definition goes first, then the container

    // Builds the container of this module; E_FAIL when the module supplies none.
    HRESULT FinalConstruct();

    HRESULT SetLanguage(LONG language) override;
    HRESULT SetUnitService(HostUnitService* units) override;
    HRESULT InitUnits(LONG unitSystem) override;
    HRESULT Reserved10(LONG value) override;
    HRESULT GetStatus(LONG which, LONG* status) override;
    HRESULT GetResultValue(LONG which, double* value) override;
    HRESULT HasDetails(LONG* has) override;
    HRESULT GetCheckActive(LONG check, LONG* active) override;
    HRESULT GetCheckRatio(LONG check, double* ratio) override;
    HRESULT GetCheckText(LONG check, BSTR* text) override;
    HRESULT GetReportTemplate(BSTR* name) override;
    HRESULT Save(HostDataStream* stream) override;
    HRESULT Load(HostDataStream* stream) override;
    HRESULT SetDefinition(IQDsnMembDef* definition) override;
    HRESULT BindMember(HostMemberData* member) override;
    HRESULT BindSection(HostSectionData* section) override;
    HRESULT BindForces(HostForcesData* forces) override;
    HRESULT GetDefinition(IQDsnMembDef** definition) override;
    HRESULT GetMember(HostMemberData** member) override;
    HRESULT GetSection(HostSectionData** section) override;
    HRESULT GetForces(HostForcesData** forces) override;
    HRESULT ShowDialog(LONG kind, LONG parent, LONG* window) override;
    HRESULT GetTableSize(LONG table, LONG* rows, LONG* columns) override;
    HRESULT GetColumnFlag(LONG table, LONG column, LONG* result, LONG* flag) override;
    HRESULT GetTableCell(LONG table, LONG row, LONG column, LONG* outRow, BSTR* text, LONG* empty) override;
    HRESULT GetLineCount(LONG* count) override;
    HRESULT GetLinePresent(LONG item, LONG* present) override;
    HRESULT GetLineGroup(LONG item, LONG* group) override;
    HRESULT GetLineText(LONG item, LONG column, BSTR* text) override;
    HRESULT GetReportCount(BSTR key, LONG* count, LONG* present) override;
    HRESULT GetReportCondition(BSTR key, LONG* answer, LONG* handled) override;
    HRESULT GetReportText(BSTR key, BSTR* text, LONG* handled) override;
    HRESULT GetReportValue(BSTR key, BSTR* first, BSTR* second, LONG* handled) override;
    HRESULT SetReportMode(LONG mode) override;

    // IDetailedChecks.
    HRESULT GetInputFields(HostDataStream* fields) override;
    HRESULT ClearInput() override;
    HRESULT PutInput(BSTR name, HostDataStream* values) override;
    HRESULT ValidateInput(LONG* refusal, BSTR* fields, BSTR* text) override;
    HRESULT RunChecks(LONG* refusal, BSTR* text) override;
    HRESULT SetDetailedMode(LONG on) override;
    HRESULT GetNotCheckable(BSTR part, LONG row, BSTR* reason) override;
    // IDetailedCheckRatios.
    HRESULT GetRatio(BSTR part, LONG row, double* ratio) override;
    // IDetailedCheckCauses.
    HRESULT PutHostCause(BSTR part, LONG row, BSTR cause) override;
    // IDeflectionCheckParts.
    HRESULT GetUncheckedPart(LONG check, BSTR* reason) override;
    // INormResultsBeside.
    void TakeBeside(const CodeCheck& check) override { results_->TakeBeside(check); }

protected:
    // Builds the container over the module's context and makes this object its owner.
    HRESULT Construct(const MembResModule& module);

private:
    // Slots 14 to 16 answer: the module pairs the record's values with its limits, or its results
    // have checks of their own.
    bool AnswersDeflectionChecks() const;
    // Slot 11 with which 1 from the checks.
    bool DeflectionChecksPassed() const;

    MembResModule module_;
    std::unique_ptr<MemberResults> results_;
    platform::ComPtr<IQDsnMembDef> definition_;
    // The storage of the texts the host asks for, kept from call to call.
    std::string text_;
    modulecore::ReportSlotTexts reportTexts_;
};

}  // namespace codefw
