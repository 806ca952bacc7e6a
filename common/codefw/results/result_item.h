// The item protocol as data: a result item is a row of a table that says when the item applies,
// its kind, and where each of its five columns takes its text from. A module's list of items is
// such a table over its own results record; grid cells use the same cell sources.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/com/types.h"

namespace codefw {

template <class M>
class TAB_Record;

// Kinds of result items as the host draws them.
inline constexpr SHORT kItemKindNone = 0;        // no kind (also every absent number)
inline constexpr SHORT kItemKindHeading = 1;     // group heading: its text in every column
inline constexpr SHORT kItemKindSubHeading = 2;  // sub-heading: its text in every column
inline constexpr SHORT kItemKindTitles = 5;      // item 0, the column titles
inline constexpr SHORT kItemKindForce = 6;       // forces, stresses, the unity factor: no clause
inline constexpr SHORT kItemKindClause = 7;      // value, limit and ratio rows with a clause

inline constexpr SHORT kItemColumnCount = 5;  // symbol, value, unit or verdict, description, clause

// A force or stress counts when its magnitude is above this.
inline constexpr double kPresentAbove = 1e-6;

// Verdicts of a ratio: pass up to 1.0 (V1, V3) or below 1.000001 (V2); each has its own failed text.
enum class Verdict : unsigned char { V1, V2, V3 };

// The language strings of the verdicts.
struct VerdictTexts {
    int passed = 0;
    int failed = 0;         // V1
    int limitNotMet = 0;    // V2: a width-thickness limit exceeded
    int slenderFailed = 0;  // V3: the limit slenderness exceeded
};

// When an item applies.
template <class M>
struct ItemPresence {
    using Results = TAB_Record<M>;
    using Field = double M::Record::*;
    enum class Rule : unsigned char { Always, Never, Positive, Above, AbsAbove, NotZero, Test };
    Rule rule = Rule::Always;
    Field field = nullptr;
    bool (*test)(Results&) = nullptr;
};

// Where one column takes its text from.
template <class M>
struct ItemCell {
    using Results = TAB_Record<M>;
    using Field = double M::Record::*;
    enum class Source : unsigned char { Empty, Literal, String, Field, Value, Unit, Verdict, Text };
    Source source = Source::Empty;
    const char* literal = nullptr;
    int stringId = 0;
    Field field = nullptr;
    double (*value)(Results&) = nullptr;
    std::string (*text)(Results&) = nullptr;
    int unitKind = 0;
    Verdict verdict = Verdict::V1;
};

template <class M>
struct ItemRow {
    SHORT kind = kItemKindNone;
    ItemPresence<M> presence;
    std::array<ItemCell<M>, kItemColumnCount> columns;
};

// The constructors of the item tables, named as the tables read: Rows<M>::Always(),
// Rows<M>::Fld(&Record::x, kind) and so on.
template <class M>
struct Rows {
    using Results = TAB_Record<M>;
    using Field = double M::Record::*;
    using Presence = ItemPresence<M>;
    using Cell = ItemCell<M>;
    using Row = ItemRow<M>;
    using Rule = typename Presence::Rule;
    using Source = typename Cell::Source;

    static constexpr Presence Always() { return {Rule::Always, nullptr, nullptr}; }
    static constexpr Presence Never() { return {Rule::Never, nullptr, nullptr}; }
    // field > 0
    static constexpr Presence Positive(Field f) { return {Rule::Positive, f, nullptr}; }
    // field > 1e-6
    static constexpr Presence Above(Field f) { return {Rule::Above, f, nullptr}; }
    // abs(field) > 1e-6
    static constexpr Presence AbsAbove(Field f) { return {Rule::AbsAbove, f, nullptr}; }
    // abs(field) > 0
    static constexpr Presence NotZero(Field f) { return {Rule::NotZero, f, nullptr}; }
    static constexpr Presence When(bool (*test)(Results&)) { return {Rule::Test, nullptr, test}; }

    static constexpr Cell Dash() { return {}; }
    static constexpr Cell Lit(const char* text) { return {Source::Literal, text}; }
    // Language string by number.
    static constexpr Cell Str(int id) { return {Source::String, nullptr, id}; }
    // A record field shown with its unit kind.
    static constexpr Cell Fld(Field f, int unitKind) { return {Source::Field, nullptr, 0, f, nullptr, nullptr, unitKind}; }
    // A computed value shown with its unit kind.
    static constexpr Cell Val(double (*value)(Results&), int unitKind)
    {
        return {Source::Value, nullptr, 0, nullptr, value, nullptr, unitKind};
    }
    // The display name of a unit kind.
    static constexpr Cell UnitOf(int unitKind) { return {Source::Unit, nullptr, 0, nullptr, nullptr, nullptr, unitKind}; }
    static constexpr Cell Judge(Verdict verdict, Field ratio)
    {
        return {Source::Verdict, nullptr, 0, ratio, nullptr, nullptr, 0, verdict};
    }
    static constexpr Cell Txt(std::string (*text)(Results&)) { return {Source::Text, nullptr, 0, nullptr, nullptr, text}; }

    // A heading or sub-heading shows its one text in every column.
    static constexpr Row Heading(SHORT kind, Presence presence, Cell text)
    {
        return {kind, presence, {text, Dash(), Dash(), Dash(), Dash()}};
    }
};

template <class M>
bool ItemApplies(const ItemPresence<M>& presence, TAB_Record<M>& results)
{
    using Rule = typename ItemPresence<M>::Rule;
    const typename M::Record& r = results.GetResultRecord();
    switch (presence.rule) {
    case Rule::Always: return true;
    case Rule::Never: return false;
    case Rule::Positive: return r.*presence.field > 0.0;
    case Rule::Above: return r.*presence.field > kPresentAbove;
    case Rule::AbsAbove: return std::fabs(r.*presence.field) > kPresentAbove;
    case Rule::NotZero: return std::fabs(r.*presence.field) > 0.0;
    case Rule::Test: return presence.test(results);
    }
    return false;
}

// The display text of a value; empty for a value that is not finite.
template <class M>
std::string ValueText(TAB_Record<M>& results, int unitKind, double value)
{
    if (!std::isfinite(value)) return {};
    return results.FormatValueWithUnit(unitKind, value, 1.0);
}

template <class M>
std::string VerdictText(TAB_Record<M>& results, Verdict verdict, double ratio)
{
    // A ratio that is not finite fails every comparison and so never passes.
    const VerdictTexts& texts = M::kSchema.verdicts;
    switch (verdict) {
    case Verdict::V1: return results.LoadText(ratio <= 1.0 ? texts.passed : texts.failed);
    case Verdict::V2: return results.LoadText(ratio < 1.000001 ? texts.passed : texts.limitNotMet);
    case Verdict::V3: return results.LoadText(ratio <= 1.0 ? texts.passed : texts.slenderFailed);
    }
    return {};
}

template <class M>
std::string CellText(const ItemCell<M>& cell, TAB_Record<M>& results)
{
    using Source = typename ItemCell<M>::Source;
    switch (cell.source) {
    case Source::Empty: return {};
    case Source::Literal: return cell.literal;
    case Source::String: return results.LoadText(cell.stringId);
    case Source::Field: return ValueText(results, cell.unitKind, results.GetResultRecord().*cell.field);
    case Source::Value: return ValueText(results, cell.unitKind, cell.value(results));
    case Source::Unit: return results.UnitName(cell.unitKind);
    case Source::Verdict: return VerdictText(results, cell.verdict, results.GetResultRecord().*cell.field);
    case Source::Text: return cell.text(results);
    }
    return {};
}

// Column 1..5 of a row; a heading answers every column number with its text.
template <class M>
std::string RowText(const ItemRow<M>& row, TAB_Record<M>& results, SHORT column)
{
    if (row.kind == kItemKindHeading || row.kind == kItemKindSubHeading) return CellText(row.columns[0], results);
    if (column < 1 || column > kItemColumnCount) return {};
    return CellText(row.columns[static_cast<std::size_t>(column - 1)], results);
}

}  // namespace codefw
