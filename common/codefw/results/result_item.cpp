#include "common/codefw/results/result_item.h"

#include <cmath>

#include "common/codefw/results/not_checkable_result.h"
#include "common/codefw/results/results_schema.h"
#include "common/codefw/results/tab_record.h"

namespace codefw {

bool HoldsWorkedValues(const TAB_Record& results) { return !PointNotCheckable(results); }

bool ItemWithheld(const ItemRow& row, const TAB_Record& results)
{
    return !row.presence.kept && !HoldsWorkedValues(results);
}

bool ItemApplies(const ItemPresence& presence, TAB_Record& results)
{
    using Rule = ItemPresence::Rule;
    if (!presence.kept && !HoldsWorkedValues(results)) return false;
    switch (presence.rule) {
    case Rule::Always: return true;
    case Rule::Never: return false;
    case Rule::Positive: return presence.value(results) > 0.0;
    case Rule::Above: return presence.value(results) > kPresentAbove;
    case Rule::AbsAbove: return std::fabs(presence.value(results)) > kPresentAbove;
    case Rule::NotZero: return std::fabs(presence.value(results)) > 0.0;
    case Rule::Test: return presence.test(results);
    }
    return false;
}

std::string ValueText(TAB_Record& results, int unitKind, double value)
{
    if (!std::isfinite(value)) return {};
    return results.FormatValueWithUnit(unitKind, value, 1.0);
}

namespace {

// The language string of a verdict; a ratio that is not finite fails every comparison and so
// never passes.
int VerdictString(const VerdictTexts& texts, Verdict verdict, double ratio)
{
    switch (verdict) {
    case Verdict::V1: return ratio <= 1.0 ? texts.passed : texts.failed;
    case Verdict::V2: return ratio < 1.000001 ? texts.passed : texts.limitNotMet;
    case Verdict::V3: return ratio <= 1.0 ? texts.passed : texts.slenderFailed;
    }
    return -1;
}

}  // namespace

std::string VerdictText(TAB_Record& results, Verdict verdict, double ratio)
{
    // A point not checkable has no ratio to judge, whatever its record holds.
    if (PointNotCheckable(results)) return NotCheckableResult(results);
    return results.LoadText(VerdictString(results.Schema().verdicts, verdict, ratio));
}

std::string_view CellText(const ItemCell& cell, TAB_Record& results, std::string& buffer)
{
    using Source = ItemCell::Source;
    switch (cell.source) {
    case Source::Empty: return {};
    case Source::Literal: return cell.literal;
    case Source::String: return results.TextView(cell.stringId);
    case Source::Value: return buffer = ValueText(results, cell.unitKind, cell.value(results));
    case Source::Unit: return buffer = results.UnitName(cell.unitKind);
    case Source::Verdict:
        if (PointNotCheckable(results)) return buffer = NotCheckableResult(results);
        return results.TextView(VerdictString(results.Schema().verdicts, cell.verdict, cell.value(results)));
    case Source::Text: return buffer = cell.text(results);
    }
    return {};
}

std::string CellText(const ItemCell& cell, TAB_Record& results)
{
    std::string buffer;
    return std::string(CellText(cell, results, buffer));
}

std::string_view RowText(const ItemRow& row, TAB_Record& results, SHORT column, std::string& buffer)
{
    if (row.kind == kItemKindHeading || row.kind == kItemKindSubHeading) return CellText(row.columns[0], results, buffer);
    if (column < 1 || column > kItemColumnCount) return {};
    return CellText(row.columns[static_cast<std::size_t>(column - 1)], results, buffer);
}

std::string RowText(const ItemRow& row, TAB_Record& results, SHORT column)
{
    std::string buffer;
    return std::string(RowText(row, results, column, buffer));
}

}  // namespace codefw
