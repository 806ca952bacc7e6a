// The complete results of one checked member as the member results object asks for them: items
// and grid tables, verification lines and report keys over one results record. Rtf is the
// module's report-key class (RTF_Results over its lines), Dialog its results dialog; the record's
// stream, status, values and the dialog's template come from the module's schema.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "common/codefw/member_results.h"
#include "common/codefw/results/results_dialog.h"
#include "common/codefw/results/tab_tables.h"

namespace codefw {

template <class Rtf, class Dialog>
class MRES_Results final : public Rtf, public MemberResults {
public:
    using M = typename Rtf::Module;
    using Ultimate = TAB_Ultimate<M>;
    using Service = TAB_Service<M>;

    void SetContext(ModuleContext* context) override { INT_ForResults::SetContext(context); }
    void SetOwner(IQDsnMembRes* owner) override { owner_ = owner; }
    void SetUnitService(HostUnitService* units) override { INT_ForResults::SetUnitService(units); }
    int InitUnits(LONG unitSystem) override { return INT_ForResults::InitUnits(unitSystem); }
    void SetDefinition(const DefinitionRecord& record, double memberLength) override
    {
        this->Definition()->Assign(record);
        this->SetMemberLength(memberLength);
    }

    void BindMember(HostMemberData* member) override { this->SetMaterial(member); }
    void BindSection(HostSectionData* section) override { INT_Data::SetSection(section); }
    void BindForces(HostForcesData* forces) override { this->SetPointData(forces); }
    HostMemberData* GetMember() const override { return this->GetMaterial(); }
    HostSectionData* GetSection() const override { return INT_Data::GetSection(); }
    HostForcesData* GetForces() const override { return this->GetPointData(); }

    int Load(HostDataStream* stream) override { return Spec().read(stream, this->GetResultRecord()); }
    int Save(HostDataStream* stream) const override { return Spec().write(this->GetResultRecord(), stream); }
    LONG GetStatus() const override { return this->GetResultRecord().*Spec().status; }
    double GetValue(int which) const override
    {
        return this->GetResultRecord().*Spec().values[which >= 0 && which < 3 ? which : 3];
    }

    int GetItemCount() const override { return Rtf::GetItemCount(); }
    int IsItemPresent(int item) override
    {
        return IsItemNumber(item) ? Rtf::IsItemPresent(static_cast<SHORT>(item)) : 0;
    }
    int GetItemKind(int item) override { return IsItemNumber(item) ? Rtf::GetItemKind(static_cast<SHORT>(item)) : 0; }
    std::string GetItemText(int item, int column) override
    {
        if (!IsItemNumber(item) || !IsItemNumber(column)) return {};
        return Rtf::GetItemText(static_cast<SHORT>(item), static_cast<SHORT>(column));
    }

    LONG GetTableSize(ResultTable table, LONG& count) override
    {
        return table == ResultTable::Ultimate ? Ultimate::GetTableSize(count) : Service::GetTableSize(count);
    }
    LONG GetColumnInfo(ResultTable table, LONG column, LONG& flag) override
    {
        return table == ResultTable::Ultimate ? Ultimate::GetColumnInfo(column, flag)
                                              : Service::GetColumnInfo(column, flag);
    }
    std::string GetCellText(ResultTable table, LONG row, LONG column, LONG& outRow, LONG& empty) override
    {
        return table == ResultTable::Ultimate ? Ultimate::GetCellText(row, column, outRow, empty)
                                              : Service::GetCellText(row, column, outRow, empty);
    }

    LONG GetTableKey(const std::string& key) override { return Rtf::GetTableKey(key); }
    LONG GetConditionKey(std::string& text) override { return Rtf::GetConditionKey(text); }
    LONG GetTextKey(std::string& text) override { return Rtf::GetTextKey(text); }
    LONG GetValueKey(const std::string& key, std::string& line, std::string& second) override
    {
        return Rtf::GetValueKey(key, line, second);
    }

    HWND ShowResultsDialog(HWND parent) override
    {
        const HWND window =
            codefw::ShowResultsDialog<Dialog>(*this, Spec().languageName, Spec().resultsDialogTemplate, parent);
        if (window) lastDialog_ = window;
        return window;
    }
    HWND ShowServiceDialog(HWND) override { return HWND{}; }  // no serviceability dialog
    // The window of the results dialog opened last: a handle, so that a dialog the user closed
    // answers nothing instead of leaving a pointer to freed memory.
    HWND LastResultsDialog() const { return lastDialog_; }

private:
    static const ResultsObjectSpec<typename M::Record>& Spec() { return M::kObject; }
    // Item numbers travel as 16-bit values; any other number is outside both tables.
    static bool IsItemNumber(int item)
    {
        return item >= std::numeric_limits<SHORT>::min() && item <= std::numeric_limits<SHORT>::max();
    }

    IQDsnMembRes* owner_ = nullptr;  // the object that embeds this one; no reference
    HWND lastDialog_{};
};

}  // namespace codefw
