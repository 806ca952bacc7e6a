#include "common/codefw/results/result_item.h"

#include <cmath>

#include "common/codefw/results/results_schema.h"
#include "common/codefw/results/tab_record.h"

namespace codefw {

bool ItemApplies(const ItemPresence& presence, TAB_Record& results)
{
    using Rule = ItemPresence::Rule;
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
    return results.LoadText(VerdictString(results.Schema().verdicts, verdict, ratio));
}

void CellText(const ItemCell& cell, TAB_Record& results, std::string& text)
{
    using Source = ItemCell::Source;
    switch (cell.source) {
    case Source::Empty: text.clear(); return;
    case Source::Literal: text.assign(cell.literal); return;
    case Source::String: results.LoadText(cell.stringId, text); return;
    case Source::Value: text = ValueText(results, cell.unitKind, cell.value(results)); return;
    case Source::Unit: text = results.UnitName(cell.unitKind); return;
    case Source::Verdict:
        results.LoadText(VerdictString(results.Schema().verdicts, cell.verdict, cell.value(results)), text);
        return;
    case Source::Text: text = cell.text(results); return;
    }
    text.clear();
}

std::string CellText(const ItemCell& cell, TAB_Record& results)
{
    std::string text;
    CellText(cell, results, text);
    return text;
}

void RowText(const ItemRow& row, TAB_Record& results, SHORT column, std::string& text)
{
    if (row.kind == kItemKindHeading || row.kind == kItemKindSubHeading) return CellText(row.columns[0], results, text);
    if (column < 1 || column > kItemColumnCount) return text.clear();
    CellText(row.columns[static_cast<std::size_t>(column - 1)], results, text);
}

std::string RowText(const ItemRow& row, TAB_Record& results, SHORT column)
{
    std::string text;
    RowText(row, results, column, text);
    return text;
}

}  // namespace codefw
