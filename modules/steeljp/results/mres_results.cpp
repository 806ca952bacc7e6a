#include "modules/steeljp/results/mres_results.h"

#include <limits>

#include "modules/steeljp/calc/result_stream.h"
#include "modules/steeljp/results/resdlg_ultimate_dlg.h"

namespace steeljp {
namespace {

// Item numbers travel as 16-bit values; any other number is outside both tables.
bool IsItemNumber(int item)
{
    return item >= std::numeric_limits<SHORT>::min() && item <= std::numeric_limits<SHORT>::max();
}

}  // namespace

void MRES_Results::SetDefinition(const codefw::DefinitionRecord& record, double memberLength)
{
    Definition()->Assign(record);
    SetMemberLength(memberLength);
}

int MRES_Results::Load(HostDataStream* stream) { return ReadResultsRecord(stream, GetResultRecord()); }

int MRES_Results::Save(HostDataStream* stream) const { return WriteResultsRecord(GetResultRecord(), stream); }

LONG MRES_Results::GetStatus() const { return GetResultRecord().status; }

double MRES_Results::GetValue(int which) const
{
    const CODE_Result& record = GetResultRecord();
    switch (which) {
    case 0: return record.reportLamY;
    case 1: return record.reportLamZ;
    case 2: return record.governingRatio;
    default: return record.limitRatio;
    }
}

int MRES_Results::IsItemPresent(int item)
{
    return IsItemNumber(item) ? TAB_Results::IsItemPresent(static_cast<SHORT>(item)) : 0;
}

int MRES_Results::GetItemKind(int item)
{
    return IsItemNumber(item) ? TAB_Results::GetItemKind(static_cast<SHORT>(item)) : 0;
}

std::string MRES_Results::GetItemText(int item, int column)
{
    if (!IsItemNumber(item) || !IsItemNumber(column)) return {};
    return TAB_Results::GetItemText(static_cast<SHORT>(item), static_cast<SHORT>(column));
}

LONG MRES_Results::GetTableSize(codefw::ResultTable table, LONG& count)
{
    return table == codefw::ResultTable::Ultimate ? TAB_Ultimate::GetTableSize(count)
                                                  : TAB_Service::GetTableSize(count);
}

LONG MRES_Results::GetColumnInfo(codefw::ResultTable table, LONG column, LONG& flag)
{
    return table == codefw::ResultTable::Ultimate ? TAB_Ultimate::GetColumnInfo(column, flag)
                                                  : TAB_Service::GetColumnInfo(column, flag);
}

std::string MRES_Results::GetCellText(codefw::ResultTable table, LONG row, LONG column, LONG& outRow, LONG& empty)
{
    return table == codefw::ResultTable::Ultimate ? TAB_Ultimate::GetCellText(row, column, outRow, empty)
                                                  : TAB_Service::GetCellText(row, column, outRow, empty);
}

// The dialog works on its own copy of the results and frees itself with its window; earlier
// dialogs stay open.
HWND MRES_Results::ShowResultsDialog(HWND parent)
{
    constexpr int kUltimateDialogTemplate = 12063;
    codefw::ModuleContext* context = GetContext();
    if (context == nullptr) return HWND{};
    if (!context->IsLoaded()) {
        context->SetResourceNames("steeljp", "steeljp", 0);
        context->LoadLanguageLibrary();
        if (!context->IsLoaded()) return HWND{};
    }
    CWnd* parentWindow = parent ? CWnd::FromHandlePermanent(parent) : nullptr;
    auto dialog = std::make_unique<RESDLG_UltimateDlg>(*this);
    const codefw::DialogTemplate* found = context->DialogTemplateOf(kUltimateDialogTemplate);
    if (!found || !dialog->CreateIndirect(found, parentWindow)) return HWND{};
    dialog->UpdateData(FALSE);
    RESDLG_UltimateDlg* shown = dialog.release();
    shown->DeleteWithWindow();
    lastDialog_ = shown->m_hWnd;
    return lastDialog_;
}

std::unique_ptr<codefw::MemberResults> CreateMemberResults() { return std::make_unique<MRES_Results>(); }

}  // namespace steeljp
