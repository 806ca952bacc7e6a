/*
 * Asks a results object for its items, grid cells and report fields, and tallies how many texts
 * came back and how many that should have content were empty or held an unfilled placeholder.
 * PrepareResults hands over the language, units and data objects; the ReadFullResults overloads
 * then ask for the template name, the items and the report fields, one of them also for the grid
 * tables, with one TextTally passed through the steps. A failed call ends the reading and comes
 * back as a phrase naming the step, with null for success.
 */
#include "host/codecheck/full_results_reading.h"

#include <stdexcept>
#include <string_view>

#include "host/codecheck/require.h"

namespace codecheck {
namespace {

using platform::BStr;

// The columns of a result item, as the host's item list shows them.
constexpr LONG kItemColumns = 5;
// Item kinds whose rows carry a value: a symbol in column 1 and the value in column 2.
constexpr LONG kItemKindForce = 6;
constexpr LONG kItemKindClause = 7;
constexpr LONG kItemKindTitles = 5;
constexpr LONG kGridTables[] = {1, 2};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// "[T123]" (or "[T-5]") at open: the host's text for a number without text.
bool IsNumberWithoutText(std::u16string_view text, std::size_t open)
{
    // The size test also covers the read at open + 1. In "[T-5]" end starts at the minus, passes
    // it and the 5, and stops on the closing bracket; "[T]" fails because no digit was passed.
    std::size_t end = open + 2;
    if (end >= text.size() || text[open + 1] != u'T') return false;
    if (text[end] == u'-') ++end;
    const std::size_t digits = end;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end > digits && end < text.size() && text[end] == u']';
}

// A conversion left unfilled ("%s", "%d", "%ld", "%c", "%f"), or a number without text; one pass.
bool IsPlaceholder(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'[' && IsNumberWithoutText(text, i)) return true;
        // A percent sign that ends the text, as in "50 %", is no conversion.
        if (text[i] != u'%' || i + 1 >= text.size()) continue;
        char16_t next = text[i + 1];
        // Skips the length letter, so "%ld" is judged by its d.
        if (next == u'l' && i + 2 < text.size()) next = text[i + 2];
        if (next == u's' || next == u'd' || next == u'c' || next == u'f') return true;
    }
    return false;
}

std::string CellName(const char* what, LONG a, LONG b, LONG c)
{
    return std::string(what) + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
}

// Decides which empty cells count as faulty: in a title row every column must have text, in force
// and clause rows columns 1 and 2, and in rows of other kinds none.
bool ColumnShouldHaveContent(LONG kind, LONG column)
{
    if (kind == kItemKindTitles) return true;
    return (kind == kItemKindForce || kind == kItemKindClause) && column <= 2;
}

// Texts are tallied before the caller looks at the result code. A field the module does not handle
// is not expected to have content, and of a value's two strings only the first is tallied.
// Conditions and tables are asked just for whether the call succeeds, their answers being dropped.
HRESULT AskField(IQDsnMembRes* results, const KeptReportField& field, TextTally& tally)
{
    LONG answer = 0;
    LONG handled = 0;
    switch (field.kind) {
    case ReportFieldKind::Value: {
        BStr first, second;
        const HRESULT hr = results->GetReportValue(field.key.Get(), first.Out(), second.Out(), &handled);
        if (tally.Note(first, handled != 0 && !field.mayBeEmpty)) tally.Name("report value key " + field.key.ToUtf8(), first);
        return hr;
    }
    case ReportFieldKind::Text: {
        BStr text;
        const HRESULT hr = results->GetReportText(field.key.Get(), text.Out(), &handled);
        if (tally.Note(text, handled != 0)) tally.Name("report text key " + field.key.ToUtf8(), text);
        return hr;
    }
    case ReportFieldKind::Condition: return results->GetReportCondition(field.key.Get(), &answer, &handled);
    case ReportFieldKind::Table: return results->GetReportCount(field.key.Get(), &answer, &handled);
    }
    return E_FAIL;
}

const char* AskTable(IQDsnMembRes* results, LONG table, TextTally& tally)
{
    LONG rows = 0, columns = 0;
    if (FAILED(results->GetTableSize(table, &rows, &columns))) return "asking for a grid table's size";
    // Both bounds are included and start at 0, so a size of 2 rows and 3 columns asks for 3 times
    // 4, that is 12 cells.
    for (LONG row = 0; row <= rows; ++row)
        for (LONG column = 0; column <= columns; ++column) {
            LONG outRow = row, empty = 0;
            BStr text;
            if (FAILED(results->GetTableCell(table, row, column, &outRow, text.Out(), &empty)))
                return "asking for a grid table's cell";
            // A cell the module itself flags as empty may come without text.
            if (tally.Note(text, empty == 0))
                tally.Name(CellName("grid table", table, row, column), text);
        }
    return nullptr;
}

}  // namespace

// Counts the text and answers true only for the first faulty one, so that callers build the
// descriptive name once. A placeholder counts as answered and, where content is due, as faulty
// too.
bool TextTally::Note(const BStr& text, bool shouldHaveContent)
{
    const std::u16string_view view(text.Get() ? text.Get() : u"", text.Length());
    if (!view.empty()) ++answered;
    if (!shouldHaveContent || (!view.empty() && !IsPlaceholder(view))) return false;
    return faulty++ == 0;
}

// Overwrites what is there; firstFaulty stays the first because callers come here only after Note
// has answered true.
void TextTally::Name(const std::string& where, const BStr& text)
{
    firstFaulty = where + ": \"" + text.ToUtf8() + "\"";
}

// Turns the keys into BStr once, so that repeated readings need no new conversion. Block ends are
// not kept: the fields are later asked as a flat list, whatever a condition or table count
// answers.
KeptReportFields LoadKeptReportFields(const std::string& path)
{
    KeptReportFields fields;
    for (const ReportField& field : LoadReportTemplate(path).fields)
        fields.push_back({field.kind, BStr(field.key)});
    return fields;
}

// Marks every value field with a listed key, since a key may stand in the template more than once.
// A key that matches none throws, with the keys before it already marked.
void AllowEmptyValues(KeptReportFields& fields, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys) {
        bool found = false;
        for (KeptReportField& field : fields)
            if (field.kind == ReportFieldKind::Value && field.key.ToUtf8() == key) field.mayBeEmpty = found = true;
        if (!found) throw std::runtime_error("no value key " + std::string(key) + " in the report template");
    }
}

const char* AskItems(IQDsnMembRes* results, TextTally& tally)
{
    LONG count = 0;
    if (FAILED(results->GetLineCount(&count))) return "asking for the item count";
    // Item 0 is asked in addition to the counted ones, so a count of 3 reads items 0 to 3.
    for (LONG item = 0; item <= count; ++item) {
        LONG present = 0;
        LONG group = 0;
        if (FAILED(results->GetLinePresent(item, &present))) return "asking whether an item is present";
        // Item 0 is read even when it is reported as not present; the others are skipped then.
        if (!present && item != 0) continue;
        if (FAILED(results->GetLineGroup(item, &group))) return "asking for an item's group";
        for (LONG column = 1; column <= kItemColumns; ++column) {
            BStr text;
            if (FAILED(results->GetLineText(item, column, text.Out()))) return "asking for an item's text";
            if (tally.Note(text, ColumnShouldHaveContent(group, column)))
                tally.Name(CellName("item (kind, number, column)", group, item, column), text);
        }
    }
    return nullptr;
}

const char* AskGridTables(IQDsnMembRes* results, TextTally& tally)
{
    for (LONG table : kGridTables)
        if (const char* failed = AskTable(results, table, tally)) return failed;
    return nullptr;
}

// Stops at the first refusal and undoes nothing, so the results object keeps what was handed over
// before it. The unit service goes in before the units are set.
const char* PrepareResults(IQDsnMembRes* results, const ResultsBinding& binding)
{
    constexpr LONG kSiUnits = 1;
    if (FAILED(results->SetLanguage(binding.language))) return "loading the language library";
    if (FAILED(results->SetUnitService(binding.units))) return "handing over the unit service";
    if (FAILED(results->InitUnits(kSiUnits))) return "setting the units";
    if (FAILED(results->SetDefinition(binding.definition))) return "handing over the definition";
    if (FAILED(results->BindMember(binding.member))) return "binding the member data to the results";
    if (FAILED(results->BindSection(binding.section))) return "binding the section to the results";
    if (FAILED(results->BindForces(binding.forces))) return "binding the forces to the results";
    return nullptr;
}

const char* AskReportFields(IQDsnMembRes* results, const KeptReportFields& fields, TextTally& tally)
{
    for (const KeptReportField& field : fields)
        if (FAILED(AskField(results, field, tally))) return "asking for a report field";
    return nullptr;
}

// A failure goes to Require here instead of coming back as a phrase.
std::string ReportTemplateName(IQDsnMembRes* results)
{
    BStr name;
    Require(results->GetReportTemplate(name.Out()), "asking for the report template");
    return name.ToUtf8();
}

// The template name is asked only to see that the call succeeds. What was tallied before a failure
// stays in tally.
const char* ReadFullResults(IQDsnMembRes* results, const KeptReportFields& fields, TextTally& tally)
{
    BStr templateName;
    if (FAILED(results->GetReportTemplate(templateName.Out()))) return "asking for the report template";
    if (const char* failed = AskItems(results, tally)) return failed;
    if (const char* failed = AskGridTables(results, tally)) return failed;
    return AskReportFields(results, fields, tally);
}

// Leaves out the grid tables and keeps only the number of texts that came back, not the faulty
// ones. That number is added to answered, also after a failure, so a caller can sum over several
// results objects and must set the start value itself.
const char* ReadFullResults(IQDsnMembRes* results, const KeptReportFields& fields, int& answered)
{
    TextTally tally;
    BStr templateName;
    const char* failed = FAILED(results->GetReportTemplate(templateName.Out())) ? "asking for the report template"
                                                                                : AskItems(results, tally);
    if (!failed) failed = AskReportFields(results, fields, tally);
    answered += tally.answered;
    return failed;
}

}  // namespace codecheck
