/*
 * Plays the host's part in reading a finished check: a results object is created from the
 * calculation, prepared, and asked for its items, tables and report fields. Order matters, since
 * preparation comes before the questions and the list of shown items feeds the table reading. A
 * failure travels as a constant text naming the step, with null for success, and ends the reading,
 * except that a table or cell the module refuses is passed over. The contents of the texts are
 * judged separately, by the TextTally handed through the readers.
 */
#include "host/memberrun/full_results_reading.h"

#include <stdexcept>
#include <string_view>

#include "host/codemodules/require.h"
#include "host/memberrun/check_run.h"
#include "platform/com/comptr.h"

namespace codecheck {
namespace {

using platform::BStr;

// The columns of a result item, as the host's item list shows them.
constexpr LONG kColumns = static_cast<LONG>(kItemColumns);
// The grid tables a results object answers.
constexpr LONG kGridTables[] = {1, 2};
// What a table size stays at when the module leaves it unanswered.
constexpr LONG kNoSize = -1;

// A null BSTR is a valid empty string, so it becomes an empty text and not a null pointer. The
// view borrows from the BStr and must not outlive it.
std::u16string_view View(const BStr& text) { return {text.Get() ? text.Get() : u"", text.Length()}; }

std::string Where(const char* what, LONG first, LONG second = -1)
{
    std::string where = std::string(what) + " " + std::to_string(first);
    return second < 0 ? where : where + " " + std::to_string(second);
}

std::string KeyWhere(const char* what, const KeptReportField& field) { return std::string(what) + " " + field.key.ToUtf8(); }

// handled starts at 0, so a module that leaves it untouched counts as not having handled the
// field. Texts are tallied before the result code is returned, even when the call failed.
HRESULT AskField(IQDsnMembRes* results, const KeptReportField& field, TextTally& tally)
{
    LONG answer = 0;
    LONG handled = 0;
    switch (field.kind) {
    case ReportFieldKind::Value: {
        BStr first, second;
        const HRESULT hr = results->GetReportValue(field.key.Get(), first.Out(), second.Out(), &handled);
        // An expected value the module handled has its line; the second text may always be
        // empty; a stand-in never.
        const auto where = [&field] { return KeyWhere("report value", field); };
        if (handled && field.expected) tally.Expected(View(first), where);
        else tally.Optional(View(first), where);
        tally.Optional(View(second), where);
        return hr;
    }
    case ReportFieldKind::Text: {
        BStr text;
        const HRESULT hr = results->GetReportText(field.key.Get(), text.Out(), &handled);
        const auto where = [&field] { return KeyWhere("report text", field); };
        if (handled) tally.Expected(View(text), where);
        else tally.Optional(View(text), where);
        return hr;
    }
    case ReportFieldKind::Condition: return results->GetReportCondition(field.key.Get(), &answer, &handled);
    case ReportFieldKind::Table: return results->GetReportCount(field.key.Get(), &answer, &handled);
    }
    return E_FAIL;
}

// The titles (item 0) say something in one of their columns at least; a shown item may not (a
// separator heading).
const char* AskItem(IQDsnMembRes* results, LONG item, TextTally& tally)
{
    bool said = false;
    for (LONG column = 1; column <= kColumns; ++column) {
        BStr text;
        if (FAILED(results->GetLineText(item, column, text.Out()))) return "asking for an item's text";
        // The tally call has to stand left of the ||: the other way round, the first column with
        // content would keep the later ones from being tallied.
        said = tally.Optional(View(text), [item, column] { return Where("item", item, column); }) || said;
    }
    // Handing in an empty text as expected is what makes the tally record the missing titles.
    if (!said && item == 0) tally.Expected(std::u16string_view(), [] { return std::string("the item titles"); });
    return nullptr;
}

void AskCell(IQDsnMembRes* results, LONG table, LONG row, LONG column, TextTally& tally)
{
    LONG outRow = row;
    // Starts as empty, so a module that succeeds without setting the flag has its text treated as
    // optional.
    LONG empty = 1;
    BStr text;
    // A cell the module does not give is none of the table.
    if (FAILED(results->GetTableCell(table, row, column, &outRow, text.Out(), &empty))) return;
    const auto where = [table, row, column] { return Where("grid table", table, row) + " " + std::to_string(column); };
    if (empty == 0) tally.Expected(View(text), where);
    else tally.Optional(View(text), where);
}

}  // namespace

KeptReportFields LoadKeptReportFields(const std::string& path)
{
    KeptReportFields fields;
    for (const ReportField& field : LoadReportTemplate(path).fields)
        fields.push_back({field.kind, BStr(field.key)});
    return fields;
}

// The first loop sets every flag afresh, so a second call replaces the earlier exceptions and does
// not add to them. An unknown name throws after flags have been changed, leaving the fields partly
// marked.
void ExpectValues(KeptReportFields& fields, std::initializer_list<std::string_view> mayBeEmpty)
{
    for (KeptReportField& field : fields) field.expected = field.kind == ReportFieldKind::Value;
    for (std::string_view key : mayBeEmpty) {
        bool found = false;
        // There is no early exit, so a key the template repeats is cleared at each place.
        for (KeptReportField& field : fields)
            if (field.kind == ReportFieldKind::Value && field.key.ToUtf8() == key) {
                field.expected = false;
                found = true;
            }
        if (!found) throw std::runtime_error("no value key " + std::string(key) + " in the report template");
    }
}

const char* AskItems(IQDsnMembRes* results, std::vector<LONG>& shown, TextTally& tally)
{
    shown.clear();
    LONG count = 0;
    if (FAILED(results->GetLineCount(&count))) return "asking for the item count";
    // The count leaves out the titles, so the loop includes it: a count of 3 asks for items 0 to
    // 3. Item 0 is read even when the module calls it not present.
    for (LONG item = 0; item <= count; ++item) {
        LONG present = 0;
        LONG group = 0;
        if (FAILED(results->GetLinePresent(item, &present))) return "asking whether an item is present";
        if (!present && item != 0) continue;
        if (FAILED(results->GetLineGroup(item, &group))) return "asking for an item's group";
        if (const char* failed = AskItem(results, item, tally)) return failed;
        shown.push_back(item);
    }
    return nullptr;
}

// A table whose size the module leaves unanswered is asked over the shown items, whose row codes
// it shares, and their columns.
void AskTables(IQDsnMembRes* results, const std::vector<LONG>& shown, TextTally& tally)
{
    for (LONG table : kGridTables) {
        LONG rows = kNoSize;
        LONG columns = kNoSize;
        if (FAILED(results->GetTableSize(table, &rows, &columns))) continue;
        // One unanswered dimension is enough to fall back. Columns then start at 1, as in AskItem,
        // whereas an answered size is read from row and column 0.
        if (rows == kNoSize || columns == kNoSize) {
            for (LONG row : shown)
                for (LONG column = 1; column <= kColumns; ++column) AskCell(results, table, row, column, tally);
            continue;
        }
        // Both bounds are inclusive: a size of 2 by 3 asks for 3 × 4 = 12 cells, and 0 by 0 still
        // for one.
        for (LONG row = 0; row <= rows; ++row)
            for (LONG column = 0; column <= columns; ++column) AskCell(results, table, row, column, tally);
    }
}

// Each call is made only if the one before succeeded, so after a failure the object is partly
// prepared and must not be read.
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

// A template whose fields all came back empty says nothing of the results.
const char* AskReportFields(IQDsnMembRes* results, const KeptReportFields& fields, TextTally& tally)
{
    // The tally runs on across templates, so only the difference speaks for this one: 40 before
    // and 40 after means nothing here had content. An empty field list is not judged, which also
    // keeps front() valid below.
    const int before = tally.WithContent();
    for (const KeptReportField& field : fields)
        if (FAILED(AskField(results, field, tally))) return "asking for a report field";
    if (tally.WithContent() == before && !fields.empty()) {
        const auto where = [&fields] { return KeyWhere("every field of the template with", fields.front()); };
        tally.Expected(std::u16string_view(), where);
    }
    return nullptr;
}

std::string ReportTemplateName(IQDsnMembRes* results)
{
    BStr name;
    Require(results->GetReportTemplate(name.Out()), "asking for the report template");
    return name.ToUtf8();
}

const char* ReadFullResults(IQDsnMembRes* results, const std::vector<KeptReportFields>& templates, TextTally& tally)
{
    BStr templateName;
    if (FAILED(results->GetReportTemplate(templateName.Out()))) return "asking for the report template";
    std::vector<LONG> shown;
    // Has to come before AskTables, which uses the codes gathered here as rows when a table gives
    // no size.
    if (const char* failed = AskItems(results, shown, tally)) return failed;
    AskTables(results, shown, tally);
    for (const KeptReportFields& fields : templates)
        if (const char* failed = AskReportFields(results, fields, tally)) return failed;
    return nullptr;
}

namespace {

// The caller owns the ComPtr, so the object outlives this function and is released when the caller
// returns, also after a failed preparation. A creation that succeeds but yields no object counts
// as a failure too.
const char* MakeResults(IQDsnMembCalc& calc, const ResultsBinding& binding, platform::ComPtr<IQDsnMembRes>& results)
{
    const HRESULT created = calc.CreateResults(results.Out());
    if (FAILED(created)) results.Detach();  // after a failure the out value is not the host's to release
    if (FAILED(created) || !results) return "creating the results";
    return PrepareResults(results.Get(), binding);
}

}  // namespace

const char* ReadCalculationResults(IQDsnMembCalc& calc, const ResultsBinding& binding,
                                   const std::vector<KeptReportFields>& templates, TextTally& tally)
{
    platform::ComPtr<IQDsnMembRes> results;
    if (const char* failed = MakeResults(calc, binding, results)) return failed;
    return ReadFullResults(results.Get(), templates, tally);
}

// The template name is appended to folder as it stands, so folder must end with its separator. The
// results object serves only to learn that name and is released on return.
KeptReportFields LoadCalculationReport(IQDsnMembCalc& calc, const ResultsBinding& binding, const std::string& folder)
{
    platform::ComPtr<IQDsnMembRes> results;
    if (const char* failed = MakeResults(calc, binding, results)) throw std::runtime_error(failed);
    return LoadKeptReportFields(folder + ReportTemplateName(results.Get()));
}

}  // namespace codecheck
