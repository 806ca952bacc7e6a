#include "common/codefw/results/mres_results.h"

#include <limits>

#include "common/codefw/results/results_dialog.h"

namespace codefw {
namespace {

// Item numbers travel as 16-bit values; any other number is outside both tables.
bool IsItemNumber(int item)
{
    return item >= std::numeric_limits<SHORT>::min() && item <= std::numeric_limits<SHORT>::max();
}

}  // namespace

MRES_Results::MRES_Results(const ResultsModule& module) : results_(module.createResults(module)) {}

void MRES_Results::SetDefinition(const DefinitionRecord& record, double memberLength)
{
    results_->Definition()->Assign(record);
    results_->SetMemberLength(memberLength);
}

int MRES_Results::IsItemPresent(int item)
{
    return IsItemNumber(item) ? results_->IsItemPresent(static_cast<SHORT>(item)) : 0;
}

int MRES_Results::GetItemKind(int item)
{
    return IsItemNumber(item) ? results_->GetItemKind(static_cast<SHORT>(item)) : 0;
}

std::string MRES_Results::GetItemText(int item, int column)
{
    if (!IsItemNumber(item) || !IsItemNumber(column)) return {};
    return results_->GetItemText(static_cast<SHORT>(item), static_cast<SHORT>(column));
}

LONG MRES_Results::GetTableSize(ResultTable table, LONG& count)
{
    return table == ResultTable::Ultimate ? results_->TAB_Ultimate::GetTableSize(count)
                                          : results_->TAB_Service::GetTableSize(count);
}

LONG MRES_Results::GetColumnInfo(ResultTable table, LONG column, LONG& flag)
{
    return table == ResultTable::Ultimate ? results_->TAB_Ultimate::GetColumnInfo(column, flag)
                                          : results_->TAB_Service::GetColumnInfo(column, flag);
}

std::string MRES_Results::GetCellText(ResultTable table, LONG row, LONG column, LONG& outRow, LONG& empty)
{
    return table == ResultTable::Ultimate ? results_->TAB_Ultimate::GetCellText(row, column, outRow, empty)
                                          : results_->TAB_Service::GetCellText(row, column, outRow, empty);
}

HWND MRES_Results::ShowResultsDialog(HWND parent)
{
    const HWND window = codefw::ShowResultsDialog(*results_, parent);
    if (window) lastDialog_ = window;
    return window;
}

}  // namespace codefw
