#include "common/codefw/results/mres_results.h"

#include <cstddef>
#include <limits>

#include "common/codefw/deflection_ratio.h"
#include "common/codefw/driver_hooks.h"
#include "common/codefw/results/results_dialog.h"

namespace codefw {
namespace {

// Item numbers travel as 16-bit values; any other number is outside both tables.
bool IsItemNumber(int item)
{
    return item >= std::numeric_limits<SHORT>::min() && item <= std::numeric_limits<SHORT>::max();
}

// The index of the subject deflection check `check` pairs with; none for a subject outside 1..4.
std::optional<std::size_t> SubjectOfCheck(const DeflectionSlots& slots, int check)
{
    if (check < 0 || check >= kSubjectCount) return std::nullopt;
    const int subject = slots.subjectOfValue[static_cast<std::size_t>(check)];
    if (subject < 1 || subject > kSubjectCount) return std::nullopt;
    return static_cast<std::size_t>(subject - 1);
}

ConstRecordParts HeldDefinitionParts(const DefinitionRecord* record)
{
    return record ? record->Parts() : ConstRecordParts{};
}

}  // namespace

MRES_Results::MRES_Results(const ResultsModule& module) : results_(module.createResults(module))
{
    if (module.createDetailed) detailed_ = module.createDetailed(*results_);
}

void MRES_Results::SetDefinition(const DefinitionRecord& record, double memberLength)
{
    results_->Definition()->Assign(record);
    results_->SetMemberLength(memberLength);
    if (detailed_) detailed_->SetMemberLength(memberLength);
}

bool MRES_Results::HasDetailedDialog() const
{
    return detailed_ && results_->Module().runDetailedDialog != nullptr;
}

bool MRES_Results::RunDetailedDialog(HWND parent)
{
    if (!HasDetailedDialog() || !HoldsResultsLanguage(*results_)) return false;
    const DetailedModeScope scope(*this);
    results_->Module().runDetailedDialog(*detailed_, owner_, results_->GetContext(), parent);
    return true;
}

LONG MRES_Results::GetTableKey(const std::string& key)
{
    return detailedMode_ ? detailed_->GetTableKey(key) : results_->GetTableKey(key);
}

LONG MRES_Results::GetConditionKey(std::string& text)
{
    return detailedMode_ ? detailed_->GetConditionKey(text) : results_->GetConditionKey(text);
}

LONG MRES_Results::GetTextKey(std::string& text)
{
    return detailedMode_ ? detailed_->GetTextKey(text) : results_->GetTextKey(text);
}

LONG MRES_Results::GetValueKey(const std::string& key, std::string& line, std::string& second)
{
    return detailedMode_ ? detailed_->GetValueKey(key, line, second) : results_->GetValueKey(key, line, second);
}

int MRES_Results::IsItemPresent(int item)
{
    return IsItemNumber(item) ? results_->IsItemPresent(static_cast<SHORT>(item)) : 0;
}

int MRES_Results::GetItemKind(int item)
{
    return IsItemNumber(item) ? results_->GetItemKind(static_cast<SHORT>(item)) : 0;
}

std::string_view MRES_Results::GetItemText(int item, int column, std::string& buffer)
{
    if (!IsItemNumber(item) || !IsItemNumber(column)) return {};
    return results_->GetItemText(static_cast<SHORT>(item), static_cast<SHORT>(column), buffer);
}

LONG MRES_Results::IsCheckActive(const DeflectionSlots* pairing, int check) const
{
    if (!pairing) {
        const OwnDeflectionChecks* own = results_->Module().deflectionChecks;
        return own ? own->active(*results_, check) : 0;
    }
    const std::optional<std::size_t> subject = SubjectOfCheck(*pairing, check);
    const ConstRecordParts parts = HeldDefinitionParts(results_->Definition());
    if (!subject || !parts.limitOn[*subject]) return 0;
    return *parts.limitOn[*subject];
}

std::optional<double> MRES_Results::GetCheckRatio(const DeflectionSlots* pairing, int check) const
{
    if (!pairing) {
        const OwnDeflectionChecks* own = results_->Module().deflectionChecks;
        return own ? own->ratio(*results_, check) : std::nullopt;
    }
    const std::optional<std::size_t> subject = SubjectOfCheck(*pairing, check);
    const std::optional<std::array<double, 4>> values = results_->Record().Deflections();
    const ConstRecordParts parts = HeldDefinitionParts(results_->Definition());
    if (!subject || !values || !parts.limitValue[*subject]) return std::nullopt;
    return DeflectionCheckRatio(results_->GetMemberLength(), (*values)[static_cast<std::size_t>(check)],
                                *parts.limitValue[*subject]);
}

std::string MRES_Results::GetCheckText(const DeflectionSlots* pairing, int check) const
{
    if (pairing) return results_->Record().DeflectionText(check);
    const OwnDeflectionChecks* own = results_->Module().deflectionChecks;
    return own ? own->text(*results_, check) : std::string();
}

std::string MRES_Results::GetUncheckedPart(int check) const
{
    const OwnDeflectionChecks* own = results_->Module().deflectionChecks;
    return own && own->uncheckedPart ? own->uncheckedPart(*results_, check) : std::string();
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

HWND MRES_Results::ShowServiceDialog(HWND parent)
{
    const HWND window = codefw::ShowServiceDialog(*results_, parent);
    if (window) lastServiceDialog_ = window;
    return window;
}

}  // namespace codefw
