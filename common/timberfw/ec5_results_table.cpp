// The cells of the results table, answered from the row tables: group, visibility, the five
// cells of a row, the grid cell, and the report lines of a row.
#include "common/timberfw/ec5_results_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/modulecore/value_line.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_deflection_lines.h"
#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/ec5_result_rows.h"
#include "common/timberfw/ec5_verif_values.h"
#include "common/timberfw/timber_module.h"
#include "hostapi/memb_definition.h"

namespace timberfw {
namespace {

constexpr UINT kTextFirstHeading = 21000;  // column headings 21000 to 21004
constexpr SHORT kColumnSymbol = 1;
constexpr SHORT kColumnValue = 2;
constexpr SHORT kColumnUnit = 3;
constexpr SHORT kColumnDescription = 4;
constexpr SHORT kColumnReference = 5;
constexpr int kKindPlain = 10;

using RowIndex = std::vector<const ResultRow*>;

// By code; a later table's row replaces an earlier one's.
RowIndex BuildIndex()
{
    RowIndex index(static_cast<std::size_t>(std::max<SHORT>(LastRowCode(), 0)) + 1, nullptr);
    for (auto table : ThisCatalogues().resultRows)
        for (const ResultRow& row : table())
            if (row.code >= 0 && row.code <= LastRowCode()) index[static_cast<std::size_t>(row.code)] = &row;
    return index;
}

// A context without record or definition reads them in their constructed state.
const EC5_CalcRecord kNoRecord;
const MEMB_Definition kNoDefinition;

RowInputs InputsOf(const EC5_Context& context)
{
    return {context, context.Record() ? *context.Record() : kNoRecord,
            context.Definition() ? *context.Definition() : kNoDefinition, context.HostData()};
}

// A text viewed where it stands (a language string, a literal) or made in buffer; the view holds
// until the context's next text.
std::string_view SourceText(const RowInputs& in, const TextSource& source, std::string& buffer)
{
    switch (source.kind) {
    case TextKind::kResource: return in.context.ResTextView(source.id);
    case TextKind::kLiteral: return source.literal;
    case TextKind::kMemberVerdict:
        buffer.clear();
        MaxDeflectionLine(in.context, buffer);
        return buffer;
    case TextKind::kNone: break;
    }
    return {};
}

std::string_view CellText(const RowInputs& in, const TextCell& cell, std::string& buffer)
{
    const int choice = ChoiceIndex(in, cell.choice);
    return choice >= 0 && choice < static_cast<int>(cell.options.size())
               ? SourceText(in, cell.options[static_cast<std::size_t>(choice)], buffer)
               : std::string_view();
}

double StoredValue(const RowInputs& in, const ValueSource& value)
{
    if (value.field != nullptr) return in.record.*value.field;
    if (value.datum > 0) return in.host != nullptr ? in.host->GetMemberDouble(value.datum) : 0.0;
    return value.compute != nullptr ? value.compute(in) : 0.0;
}

// A value that is not a finite number (a divisor too small) is shown as an empty cell.
std::string_view ValueText(const RowInputs& in, const ValueSource& value, std::string& buffer)
{
    if (value.form == ValueForm::kNone) return {};
    if (value.form == ValueForm::kState) return CellText(in, value.state, buffer);
    const double shown = value.form == ValueForm::kKind ? StoredValue(in, value) * in.context.UnitFactor(value.kind)
                                                        : StoredValue(in, value);
    if (!std::isfinite(shown)) return {};
    return buffer = in.context.FormatValueUnit(value.form == ValueForm::kKind ? value.formatKind : kKindPlain, shown);
}

std::string_view UnitText(const RowInputs& in, const ResultRow& row, std::string& buffer)
{
    switch (row.unit.form) {
    case UnitForm::kOfKind: return buffer = in.context.UnitLabel(row.value.kind);
    case UnitForm::kLiteral: return row.unit.literal;
    case UnitForm::kNone: break;
    }
    return {};
}

// Heading and full-width rows: one text across the row.
std::string_view WideText(const RowInputs& in, const ResultRow& row, std::string& buffer)
{
    if (row.verdictLine == 0) return CellText(in, row.symbol, buffer);
    buffer.clear();
    DeflectionLines(in.context, row.verdictLine, buffer);
    return buffer;
}

// The value of a run that stopped before it was computed is shown as no value, and so its unit.
std::string_view ColumnText(const RowInputs& in, const ResultRow& row, SHORT column, std::string& buffer)
{
    const bool notComputed = IsValueOfStoppedRun(in, row);
    if (notComputed && (column == kColumnValue || column == kColumnUnit)) return {};
    switch (column) {
    case kColumnSymbol: return CellText(in, row.symbol, buffer);
    case kColumnValue: return ValueText(in, row.value, buffer);
    case kColumnUnit: return UnitText(in, row, buffer);
    case kColumnDescription: return CellText(in, row.description, buffer);
    case kColumnReference: return row.group == kRowFiveColumns ? CellText(in, row.reference, buffer) : std::string_view();
    default: break;
    }
    return {};
}

// The report line of a row into line: its symbol and value, and its unit when asked. Empty
// when the row is not shown; "symbol: not checkable (why)" for a value its stopped run did not
// compute.
void RowLine(const EC5_Context& context, SHORT row, bool withUnit, std::string& line)
{
    line.clear();
    if (IsResultRowVisible(context, row) == 0) return;
    constexpr SHORT kColumnOf[] = {kColumnSymbol, kColumnValue, kColumnUnit};
    modulecore::WriteValueLine(line, withUnit, [&](modulecore::ValuePart part, std::string& cell) {
        return ResultCellText(context, row, kColumnOf[static_cast<int>(part)], cell);
    });
    const ResultRow* found = FindResultRow(row);
    if (found != nullptr && IsValueOfStoppedRun(InputsOf(context), *found)) MarkNotCheckable(context, line);
}

}  // namespace

SHORT LastRowCode() { return ThisCatalogues().lastRowCode; }

SHORT RowOfBaseCode(SHORT baseCode)
{
    const auto map = ThisCatalogues().rowOfBaseCode;
    return map != nullptr ? map(baseCode) : baseCode;
}

// The index holds a place for every code from 0 to the last (and one for 0 without codes).
const ResultRow* FindResultRow(SHORT code)
{
    static const RowIndex kIndex = BuildIndex();
    return code >= 0 && static_cast<std::size_t>(code) < kIndex.size() ? kIndex[static_cast<std::size_t>(code)] : nullptr;
}

int IsResultRowVisible(const EC5_Context& context, SHORT row)
{
    const ResultRow* found = FindResultRow(row);
    return found != nullptr && IsShown(InputsOf(context), found->shown) ? 1 : 0;
}

SHORT GetRowGroup(SHORT row)
{
    const ResultRow* found = FindResultRow(row);
    return found != nullptr ? found->group : static_cast<SHORT>(kRowNone);
}

std::string_view ResultCellText(const EC5_Context& context, SHORT row, SHORT column, std::string& buffer)
{
    const ResultRow* found = FindResultRow(row);
    if (found == nullptr) return {};
    const RowInputs in = InputsOf(context);
    switch (found->group) {
    case kRowTitles:
        return column >= kColumnSymbol && column <= kColumnReference
                   ? context.ResTextView(kTextFirstHeading + static_cast<UINT>(column - kColumnSymbol))
                   : std::string_view();
    case kRowHeading:
    case kRowFullWidth: return WideText(in, *found, buffer);
    default: return ColumnText(in, *found, column, buffer);
    }
}

std::string ResultCellText(const EC5_Context& context, SHORT row, SHORT column)
{
    std::string buffer;
    return std::string(ResultCellText(context, row, column, buffer));
}

std::string GridCellText(const EC5_Context& context, SHORT row, SHORT column, bool& empty)
{
    // The grid shows one value: the torsion constant, converted as cm4 and formatted as cm.
    constexpr SHORT kTorsionRow = 5;
    if (row == kTorsionRow && column == kColumnValue) {
        empty = false;
        const double itor = InputsOf(context).record.Itor * context.UnitFactor(4);
        return std::isfinite(itor) ? context.FormatValueUnit(1, itor) : std::string();
    }
    empty = true;
    return {};
}

std::vector<UINT> ResultTableTextIds()
{
    std::vector<UINT> ids;
    for (UINT column = 0; column < kColumnReference; ++column) ids.push_back(kTextFirstHeading + column);
    auto add = [&](const TextCell& cell) {
        for (const TextSource& source : cell.options)
            if (source.kind == TextKind::kResource) ids.push_back(source.id);
    };
    for (SHORT code = 0; code <= LastRowCode(); ++code) {
        const ResultRow* row = FindResultRow(code);
        if (row == nullptr) continue;
        for (const TextCell* cell : {&row->symbol, &row->value.state, &row->description, &row->reference}) add(*cell);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void RowLine3(const EC5_Context& context, SHORT row, std::string& line) { RowLine(context, row, true, line); }
void RowLine2(const EC5_Context& context, SHORT row, std::string& line) { RowLine(context, row, false, line); }

std::string RowLine3(const EC5_Context& context, SHORT row)
{
    std::string line;
    RowLine3(context, row, line);
    return line;
}

std::string RowLine2(const EC5_Context& context, SHORT row)
{
    std::string line;
    RowLine2(context, row, line);
    return line;
}

}  // namespace timberfw
