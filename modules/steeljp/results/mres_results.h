// The complete results of one checked member: items and grid tables, verification lines and
// report keys over one results record, as the member results object asks for them.
#pragma once

#include <memory>

#include "common/codefw/member_results.h"
#include "modules/steeljp/results/rtf_results.h"

namespace steeljp {

class MRES_Results final : public RTF_Results, public codefw::MemberResults {
public:
    MRES_Results() = default;

    void SetContext(codefw::ModuleContext* context) override { INT_ForResults::SetContext(context); }
    void SetOwner(IQDsnMembRes* owner) override { owner_ = owner; }
    void SetUnitService(HostUnitService* units) override { INT_ForResults::SetUnitService(units); }
    int InitUnits(LONG unitSystem) override { return INT_ForResults::InitUnits(unitSystem); }
    void SetDefinition(const codefw::DefinitionRecord& record, double memberLength) override;

    void BindMember(HostMemberData* member) override { SetMaterial(member); }
    void BindSection(HostSectionData* section) override { INT_Data::SetSection(section); }
    void BindForces(HostForcesData* forces) override { SetPointData(forces); }
    HostMemberData* GetMember() const override { return GetMaterial(); }
    HostSectionData* GetSection() const override { return INT_Data::GetSection(); }
    HostForcesData* GetForces() const override { return GetPointData(); }

    int Load(HostDataStream* stream) override;
    int Save(HostDataStream* stream) const override;
    LONG GetStatus() const override;
    double GetValue(int which) const override;

    int GetItemCount() const override { return TAB_Results::GetItemCount(); }
    int IsItemPresent(int item) override;
    int GetItemKind(int item) override;
    std::string GetItemText(int item, int column) override;

    LONG GetTableSize(codefw::ResultTable table, LONG& count) override;
    LONG GetColumnInfo(codefw::ResultTable table, LONG column, LONG& flag) override;
    std::string GetCellText(codefw::ResultTable table, LONG row, LONG column, LONG& outRow, LONG& empty) override;

    LONG GetTableKey(const std::string& key) override { return RTF_Results::GetTableKey(key); }
    LONG GetConditionKey(std::string& text) override { return RTF_Results::GetConditionKey(text); }
    LONG GetTextKey(std::string& text) override { return RTF_Results::GetTextKey(text); }
    LONG GetValueKey(const std::string& key, std::string& line, std::string& second) override
    {
        return RTF_Results::GetValueKey(key, line, second);
    }

    HWND ShowResultsDialog(HWND parent) override;
    HWND ShowServiceDialog(HWND) override { return HWND{}; }  // no serviceability results here
    // The window of the results dialog opened last: a handle, so that a dialog the user closed
    // answers nothing instead of leaving a pointer to freed memory.
    HWND LastResultsDialog() const { return lastDialog_; }

private:
    IQDsnMembRes* owner_ = nullptr;  // the object that embeds this one; no reference
    HWND lastDialog_{};
};

std::unique_ptr<codefw::MemberResults> CreateMemberResults();

}  // namespace steeljp
