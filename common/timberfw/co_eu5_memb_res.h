// The member results object of the timber module: the results of one member check for the host.
// The calculation object hands it the results record through a host data stream (slot 19); the
// host binds the definition, the member, section and forces objects and the unit service, and
// asks for the status, the single values, the deflection checks, the results table, the report
// keys and the dialogs. Table and report questions go to the results holder.
//
// It holds one reference on each object the host binds (slots 8, 20 to 23) and releases them
// when destroyed or rebound; the getters of slots 24 to 27 hand them out borrowed. Beside the
// host's interface it answers IDetailedChecks, IDetailedCheckRatios and IDetailedCheckCauses over
// the holder's detailed checks, IDeflectionCheckParts over its deflection lines, and takes the
// cases behind the causes of its deflection checks from its calculation object
// (IEu5CauseCasesTarget).
#pragma once

#include <string>

#include "common/modulecore/report_key_slots.h"
#include "common/timberfw/cause_cases_target.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_results.h"
#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/iqdsn_memb_res.h"
#include "hostapi/memb_definition.h"
#include "hostapi/refhost/deflection_parts.h"
#include "hostapi/refhost/detailed_checks.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace timberfw {

class CoEu5MembRes
    : public platform::ComClass<IQDsnMembRes, IDetailedChecks, IDetailedCheckRatios, IDetailedCheckCauses,
                                IDeflectionCheckParts, IEu5CauseCasesTarget> {
public:
    CoEu5MembRes();
    CoEu5MembRes(const CoEu5MembRes&) = delete;
    CoEu5MembRes& operator=(const CoEu5MembRes&) = delete;
    ~CoEu5MembRes() = default;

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
    // IEu5CauseCasesTarget.
    void PutCauseCases(const EC5_CauseCases& cases) override;

    // State, for tests and the detailed-checks dialog.
    LONG Language() const { return language_; }
    const MEMB_Definition& Definition() const { return definition_; }
    const EC5_CalcRecord& Record() const { return record_; }
    EC5_Results& Holder() { return holder_; }

private:
    // The holder, whose context points at the fields above it, goes first.
    LONG language_ = 0;
    MEMB_Definition definition_;
    EC5_HostData hostData_;
    EC5_CalcRecord record_;
    // The cases behind the causes of the record's deflection checks, as its calculation gave them.
    EC5_CauseCases causeCases_;
    platform::ComPtr<IQDsnMembDef> definitionObject_;
    platform::ComPtr<HostUnitService> units_;
    // The storage of the texts the host asks for, kept from call to call.
    std::string text_;
    modulecore::ReportSlotTexts reportTexts_;
    EC5_Results holder_;
};

}  // namespace timberfw
