// The item protocol as data: a result item is a row of a table that says when the item applies,
// its kind, and where each of its five columns takes its text from. The module's list of items
// is such a table (aij_items.h); the grid table's cells use the same cell sources.
#pragma once

#include <array>
#include <string>

#include "modules/steeljp/calc/code_result.h"
#include "modules/steeljp/results/result_item_kind.h"
#include "modules/steeljp/results/tab_record.h"

namespace steeljp {

// A force or stress counts when its magnitude is above this.
inline constexpr double kPresentAbove = 1e-6;

// Language strings of the verdicts.
namespace verdict_text {
inline constexpr int kPassed = 21235;
inline constexpr int kFailed = 21234;
inline constexpr int kSlenderFailed = 21236;  // limit slenderness exceeded
inline constexpr int kLimitNotMet = 21298;    // width-thickness limit exceeded
}  // namespace verdict_text

using ItemPredicate = bool (*)(TAB_Record&);
using ItemValue = double (*)(TAB_Record&);
using ItemTextFn = std::string (*)(TAB_Record&);
using RecordField = double CODE_Result::*;

// Verdicts of a ratio: pass up to 1.0 (V1, V3) or below 1.000001 (V2); each has its own failed text.
enum class Verdict : unsigned char { V1, V2, V3 };

// When an item applies.
struct ItemPresence {
    enum class Rule : unsigned char { Always, Never, Positive, Above, AbsAbove, NotZero, Test };
    Rule rule = Rule::Always;
    RecordField field = nullptr;
    ItemPredicate test = nullptr;
};

constexpr ItemPresence Always() { return {ItemPresence::Rule::Always, nullptr, nullptr}; }
constexpr ItemPresence Never() { return {ItemPresence::Rule::Never, nullptr, nullptr}; }
// field > 0
constexpr ItemPresence Positive(RecordField f) { return {ItemPresence::Rule::Positive, f, nullptr}; }
// field > 1e-6
constexpr ItemPresence Above(RecordField f) { return {ItemPresence::Rule::Above, f, nullptr}; }
// abs(field) > 1e-6
constexpr ItemPresence AbsAbove(RecordField f) { return {ItemPresence::Rule::AbsAbove, f, nullptr}; }
// abs(field) > 0
constexpr ItemPresence NotZero(RecordField f) { return {ItemPresence::Rule::NotZero, f, nullptr}; }
constexpr ItemPresence When(ItemPredicate test) { return {ItemPresence::Rule::Test, nullptr, test}; }

// Where one column takes its text from.
struct ItemCell {
    enum class Source : unsigned char { Empty, Literal, String, Field, Value, Unit, Verdict, Text };
    Source source = Source::Empty;
    const char* literal = nullptr;
    int stringId = 0;
    RecordField field = nullptr;
    ItemValue value = nullptr;
    ItemTextFn text = nullptr;
    int unitKind = 0;
    Verdict verdict = Verdict::V1;
};

constexpr ItemCell Dash() { return {}; }
constexpr ItemCell Lit(const char* text) { return {ItemCell::Source::Literal, text}; }
// Language string by number.
constexpr ItemCell Str(int id) { return {ItemCell::Source::String, nullptr, id}; }
// A record field shown with its unit kind.
constexpr ItemCell Fld(RecordField f, int unitKind)
{
    return {ItemCell::Source::Field, nullptr, 0, f, nullptr, nullptr, unitKind};
}
// A computed value shown with its unit kind.
constexpr ItemCell Val(ItemValue value, int unitKind)
{
    return {ItemCell::Source::Value, nullptr, 0, nullptr, value, nullptr, unitKind};
}
// The display name of a unit kind.
constexpr ItemCell UnitOf(int unitKind)
{
    return {ItemCell::Source::Unit, nullptr, 0, nullptr, nullptr, nullptr, unitKind};
}
constexpr ItemCell Judge(Verdict verdict, RecordField ratio)
{
    return {ItemCell::Source::Verdict, nullptr, 0, ratio, nullptr, nullptr, 0, verdict};
}
constexpr ItemCell Txt(ItemTextFn text) { return {ItemCell::Source::Text, nullptr, 0, nullptr, nullptr, text}; }

struct ItemRow {
    SHORT kind = kItemKindNone;
    ItemPresence presence;
    std::array<ItemCell, kItemColumnCount> columns;
};

// A heading or sub-heading shows its one text in every column.
constexpr ItemRow Heading(SHORT kind, ItemPresence presence, ItemCell text)
{
    return {kind, presence, {text, Dash(), Dash(), Dash(), Dash()}};
}

bool ItemApplies(const ItemPresence& presence, TAB_Record& results);
std::string CellText(const ItemCell& cell, TAB_Record& results);
// Column 1..5 of a row; a heading answers every column number with its text.
std::string RowText(const ItemRow& row, TAB_Record& results, SHORT column);

// The display text of a value; empty for a value that is not finite.
std::string ValueText(TAB_Record& results, int unitKind, double value);
std::string VerdictText(TAB_Record& results, Verdict verdict, double ratio);

}  // namespace steeljp
