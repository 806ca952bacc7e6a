// The complete results of one checked member as the member results object asks for them: items
// and grid tables, verification lines and report keys over the module's results (its class of
// lines, made from its results description), and its results dialog.
#pragma once

#include <memory>
#include <string>

#include "common/codefw/member_results.h"
#include "common/codefw/results/detailed_report.h"
#include "common/codefw/results/report_keys.h"

namespace codefw {

class MRES_Results : public MemberResults {
public:
    // The module's description outlives this object.
    explicit MRES_Results(const ResultsModule& module);

    // The module's results behind this object.
    RTF_Results& Results() { return *results_; }
    const RTF_Results& Results() const { return *results_; }

    void SetContext(ModuleContext* context) override { results_->SetContext(context); }
    void SetOwner(IQDsnMembRes* owner) override { owner_ = owner; }
    void SetUnitService(HostUnitService* units) override { results_->SetUnitService(units); }
    int InitUnits(LONG unitSystem) override { return results_->InitUnits(unitSystem); }
    void SetDefinition(const DefinitionRecord& record, double memberLength) override;

    void BindMember(HostMemberData* member) override { results_->SetMaterial(member); }
    void BindSection(HostSectionData* section) override { results_->SetSection(section); }
    void BindForces(HostForcesData* forces) override { results_->SetPointData(forces); }
    HostMemberData* GetMember() const override { return results_->GetMaterial(); }
    HostSectionData* GetSection() const override { return results_->GetSection(); }
    HostForcesData* GetForces() const override { return results_->GetPointData(); }

    int Load(HostDataStream* stream) override { return results_->Record().Read(stream); }
    int Save(HostDataStream* stream) const override { return results_->Record().Write(stream); }
    LONG GetStatus() const override { return results_->Record().Status(); }
    // Values 0..2; any other number the limit ratio.
    double GetValue(int which) const override { return results_->Record().Value(which >= 0 && which < 3 ? which : 3); }

    LONG IsCheckActive(const DeflectionSlots* pairing, int check) const override;
    std::optional<double> GetCheckRatio(const DeflectionSlots* pairing, int check) const override;
    std::string GetCheckText(const DeflectionSlots* pairing, int check) const override;
    bool HasOwnDeflectionChecks() const override { return results_->Module().deflectionChecks != nullptr; }
    std::string GetUncheckedPart(int check) const override;
    void TakeBeside(const CodeCheck& check) override { results_->Record().TakeBeside(check); }

    int GetItemCount() const override { return results_->GetItemCount(); }
    int IsItemPresent(int item) override;
    int GetItemKind(int item) override;
    using MemberResults::GetItemText;
    std::string_view GetItemText(int item, int column, std::string& buffer) override;

    LONG GetTableSize(ResultTable table, LONG& count) override;
    LONG GetColumnInfo(ResultTable table, LONG column, LONG& flag) override;
    std::string GetCellText(ResultTable table, LONG row, LONG column, LONG& outRow, LONG& empty) override;

    // The report keys of the module's report, or of its detailed report in the detailed mode.
    LONG GetTableKey(const std::string& key) override;
    LONG GetConditionKey(std::string& text) override;
    LONG GetTextKey(std::string& text) override;
    LONG GetValueKey(const std::string& key, std::string& line, std::string& second) override;

    HWND ShowResultsDialog(HWND parent) override;
    HWND ShowServiceDialog(HWND parent) override;
    // The windows of the results dialogs opened last: handles, so that a dialog the user closed
    // answers nothing instead of leaving a pointer to freed memory.
    HWND LastResultsDialog() const { return lastDialog_; }
    HWND LastServiceDialog() const { return lastServiceDialog_; }

    DetailedReport* Detailed() override { return detailed_.get(); }
    void SetDetailedMode(bool on) override { detailedMode_ = on && detailed_; }
    bool DetailedMode() const override { return detailedMode_; }
    bool HasDetailedDialog() const override;
    bool RunDetailedDialog(HWND parent) override;

private:
    std::unique_ptr<RTF_Results> results_;
    std::unique_ptr<DetailedReport> detailed_;  // made over results_ and gone before it
    bool detailedMode_ = false;
    IQDsnMembRes* owner_ = nullptr;  // the object that embeds this one; no reference
    HWND lastDialog_{};
    HWND lastServiceDialog_{};
};

}  // namespace codefw
