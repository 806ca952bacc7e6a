// The item protocol as data: a result item is a row of a table that says when the item applies,
// its kind, and where each of its five columns takes its text from. A module's list of items is
// such a table of functions over its own results record; grid cells use the same cell sources.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/com/types.h"

namespace codefw {

class TAB_Record;

// What a row reads of the results: a value, a test or a text. The module writes them over its
// own record (a field, or a value worked from the record and the host's data).
using ResultValueFn = double (*)(TAB_Record& results);
using ResultTestFn = bool (*)(TAB_Record& results);
using ResultTextFn = std::string (*)(TAB_Record& results);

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

// When an item applies: always, never, by the value's sign or size, or by a test. An item shows a
// value the check worked out unless it is kept: one of the host's data (a force, the material's
// name), of the member definition, or the verdict, which a point not checkable has too. Where the
// record holds no worked values (HoldsWorkedValues), only kept items apply.
struct ItemPresence {
    enum class Rule : unsigned char { Always, Never, Positive, Above, AbsAbove, NotZero, Test };
    Rule rule = Rule::Always;
    ResultValueFn value = nullptr;
    ResultTestFn test = nullptr;
    bool kept = false;
};

// Where one column takes its text from.
struct ItemCell {
    enum class Source : unsigned char { Empty, Literal, String, Value, Unit, Verdict, Text };
    Source source = Source::Empty;
    const char* literal = nullptr;
    int stringId = 0;
    ResultValueFn value = nullptr;  // Value: shown with its unit kind; Verdict: the ratio judged
    ResultTextFn text = nullptr;
    int unitKind = 0;
    Verdict verdict = Verdict::V1;
};

struct ItemRow {
    SHORT kind = kItemKindNone;
    ItemPresence presence;
    std::array<ItemCell, kItemColumnCount> columns;
};

// The host's unit kinds and the row kinds, short as a module's item table reads them; a table's
// constructors take them in beside ItemRows.
struct ItemTableKinds {
    static constexpr int kNone = 0;  // no unit
    static constexpr int kDim = 1;
    static constexpr int kArea = 2;
    static constexpr int kInertia = 4;
    static constexpr int kLen = 5;
    static constexpr int kForce = 7;
    static constexpr int kMoment = 8;
    static constexpr int kStress = 9;

    static constexpr SHORT H = kItemKindHeading;
    static constexpr SHORT S = kItemKindSubHeading;
    static constexpr SHORT C = kItemKindClause;
    static constexpr SHORT F = kItemKindForce;
};

// The constructors of the item tables, named as the tables read: Always(), Val(f, kind) and so
// on. A module adds the ones over its record's fields.
struct ItemRows {
    using Presence = ItemPresence;
    using Cell = ItemCell;
    using Row = ItemRow;
    using Rule = Presence::Rule;
    using Source = Cell::Source;

    static constexpr Presence Always() { return {Rule::Always, nullptr, nullptr, false}; }
    static constexpr Presence Never() { return {Rule::Never, nullptr, nullptr, false}; }
    // value > 0
    static constexpr Presence Positive(ResultValueFn v) { return {Rule::Positive, v, nullptr, false}; }
    // value > 1e-6
    static constexpr Presence Above(ResultValueFn v) { return {Rule::Above, v, nullptr, false}; }
    // abs(value) > 1e-6
    static constexpr Presence AbsAbove(ResultValueFn v) { return {Rule::AbsAbove, v, nullptr, false}; }
    // abs(value) > 0
    static constexpr Presence NotZero(ResultValueFn v) { return {Rule::NotZero, v, nullptr, false}; }
    static constexpr Presence When(ResultTestFn test) { return {Rule::Test, nullptr, test, false}; }
    // The same presence for an item of the host's data or the verdict: shown at a point not
    // checkable too.
    static constexpr Presence Kept(Presence presence)
    {
        presence.kept = true;
        return presence;
    }

    static constexpr Cell Dash() { return {}; }
    static constexpr Cell Lit(const char* text) { return {Source::Literal, text}; }
    // Language string by number.
    static constexpr Cell Str(int id) { return {Source::String, nullptr, id}; }
    // A value shown with its unit kind.
    static constexpr Cell Val(ResultValueFn value, int unitKind)
    {
        return {Source::Value, nullptr, 0, value, nullptr, unitKind};
    }
    // The display name of a unit kind.
    static constexpr Cell UnitOf(int unitKind) { return {Source::Unit, nullptr, 0, nullptr, nullptr, unitKind}; }
    static constexpr Cell Judge(Verdict verdict, ResultValueFn ratio)
    {
        return {Source::Verdict, nullptr, 0, ratio, nullptr, 0, verdict};
    }
    static constexpr Cell Txt(ResultTextFn text) { return {Source::Text, nullptr, 0, nullptr, text}; }

    // A heading or sub-heading shows its one text in every column.
    static constexpr Row Heading(SHORT kind, Presence presence, Cell text)
    {
        return {kind, presence, {text, Dash(), Dash(), Dash(), Dash()}};
    }
};

// The constructors over the double fields of a module's results record, which recordOf reaches
// (Fld<&Record::x>(kind), Positive<&Record::x>(), ...). Instantiated only in a module's tables.
template <class Record, Record& (*recordOf)(TAB_Record&)>
struct FieldItemRows : ItemRows {
    template <auto F>
    static double Field(TAB_Record& results)
    {
        return recordOf(results).*F;
    }
    template <auto F>
    static constexpr Cell Fld(int unitKind)
    {
        return Val(&Field<F>, unitKind);
    }
    template <auto F>
    static constexpr Presence Positive()
    {
        return ItemRows::Positive(&Field<F>);
    }
    template <auto F>
    static constexpr Presence Above()
    {
        return ItemRows::Above(&Field<F>);
    }
    template <auto F>
    static constexpr Presence AbsAbove()
    {
        return ItemRows::AbsAbove(&Field<F>);
    }
    template <auto F>
    static constexpr Presence NotZero()
    {
        return ItemRows::NotZero(&Field<F>);
    }
    template <auto F>
    static constexpr Cell Judge(Verdict verdict)
    {
        return ItemRows::Judge(verdict, &Field<F>);
    }
};

// Whether the record holds the values a check worked out: not that of a point not checkable
// (status -2), which the check reset before it stopped, keeping only what the host gave.
bool HoldsWorkedValues(const TAB_Record& results);
// Whether the item applies to these results: its rule, and for an item that is not kept, worked
// values in the record.
bool ItemApplies(const ItemPresence& presence, TAB_Record& results);
// The item would show a value the check did not work out: it is not kept, and the record holds
// no worked values. Whatever reads its value (a report line) shows none.
bool ItemWithheld(const ItemRow& row, const TAB_Record& results);
// The display text of a value; empty for a value that is not finite.
std::string ValueText(TAB_Record& results, int unitKind, double value);
// The verdict of a ratio; a ratio that is not finite never passes.
std::string VerdictText(TAB_Record& results, Verdict verdict, double ratio);
std::string CellText(const ItemCell& cell, TAB_Record& results);
// Column 1..5 of a row; a heading answers every column number with its text.
std::string RowText(const ItemRow& row, TAB_Record& results, SHORT column);
// The same, viewed where it stands (a language string, a literal) or made in buffer, whose storage
// is kept: the host asks text after text. The view holds until the results' next text.
std::string_view CellText(const ItemCell& cell, TAB_Record& results, std::string& buffer);
std::string_view RowText(const ItemRow& row, TAB_Record& results, SHORT column, std::string& buffer);

}  // namespace codefw
