/*
 * Tallies what slipped values did to members made to fail, then tells which table rows no slip
 * reached. Given gathers the fields the members have, and Record adds each slip's outcome, which
 * OutcomeOf gets by comparing two runs. Unreached and Summary match those tallies to rows, so they
 * are meaningful only after the members have been given and their slips recorded. Field names are
 * stored as naming_ writes them, and a row's pattern is matched against that form.
 */
#include "common/modulecore/testing/hostile/slip_reach.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace hostile {
namespace {


struct RunShown {
    int exitCode = 0;
    std::optional<double> ratio;
    std::string verdict;
    Json governing;
};

RunShown ShownBy(const CheckRun& run)
{
    // With exceptions turned off, output that is not JSON parses to a discarded value, which is no
    // object; such a run is then compared by its exit code alone.
    RunShown shown{run.exitCode, std::nullopt, {}, Json()};
    const Json printout = Json::parse(run.out, nullptr, false);
    if (!printout.is_object()) return shown;
    if (printout.contains("ratio") && printout.at("ratio").is_number()) shown.ratio = printout.at("ratio").get<double>();
    shown.verdict = printout.value("verdict", "");
    shown.governing = printout.value("governingCheck", Json());
    return shown;
}

// " (× 100, × -1)": the kinds of the slips that left the members as they were.
std::string KindsShown(const std::set<std::string>& kinds)
{
    std::string shown;
    for (const std::string& kind : kinds) shown += (shown.empty() ? " (" : ", ") + kind;
    return shown.empty() ? shown : shown + ")";
}

FieldRow RowOf(const Json& entry)
{
    if (!entry.is_object() || !entry.contains("field") || !entry.at("field").is_string())
        throw std::runtime_error("a row without its \"field\": " + entry.dump());
    // A row needs only its "field": an absent flag reads as false and an absent text as empty,
    // which the queries below take as not set.
    FieldRow row{entry.at("field").get<std::string>(), entry.value("freelyScaled", false),
                 entry.value("heldWhereRead", false), entry.value("readByNoCheck", false),
                 entry.value("untoldSlip", ""), entry.value("sectionQuantity", "")};
    PatternNames(row.pattern, "");  // throws on a pattern that cannot be read
    return row;
}

}  // namespace

RowNaming PathNaming()
{
    return {[](std::string_view field) { return ElementsAsAny(field); },
            [](std::string_view pattern, std::string_view written) { return PatternNames(pattern, written); }};
}

// A refusal is settled by the exit code before any printout is read. Otherwise one difference in
// exit code, verdict, ratio or governing check makes the slip Moved. Ratios are compared to within
// rounding: 1.2 against 1.2000000001 is unmoved, while a ratio present in only one run is a move.
SlipOutcome OutcomeOf(const CheckRun& failing, const CheckRun& slipped)
{
    if (slipped.exitCode == kExitError) return SlipOutcome::Refused;
    const RunShown before = ShownBy(failing);
    const RunShown after = ShownBy(slipped);
    const bool same = before.exitCode == after.exitCode && before.verdict == after.verdict &&
                      SameRatio(before.ratio, after.ratio) && before.governing == after.governing;
    return same ? SlipOutcome::Unmoved : SlipOutcome::Moved;
}

std::vector<FieldRow> ReadFieldRows(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    // Parse errors and bad rows are thrown again with the file's name in front; the throw above
    // stands outside the try because it already carries it.
    try {
        const Json document = Json::parse(in);
        if (!document.is_array()) throw std::runtime_error("the rows are not a list");
        std::vector<FieldRow> rows;
        for (const Json& entry : document) rows.push_back(RowOf(entry));
        return rows;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void SlipReach::Given(const Json& member)
{
    for (const FieldPath& field : EveryNumber(member))
        given_.emplace(naming_.written(field.name), ListsField(table_.freelyScaled, field.name));
}

// A list that names particular slips allows only those, so just a list with an empty slips set
// counts here.
bool SlipReach::EverySlipAllowed(const std::string& field) const
{
    return std::any_of(table_.slipsAllowed.begin(), table_.slipsAllowed.end(), [&field](const FieldList& list) {
        return list.slips.empty() && ListsField({list}, field);
    });
}

bool SlipReach::FreeOfSlips(const FieldRow& row) const
{
    if (EverySlipAllowed(row.pattern)) return true;
    // A row wider than the table's lists ("detailedChecks.*.x"): free where every field of it
    // the members gave is.
    bool given = false;
    // given stays false when no member has a field the row holds, so such a row is not excused and
    // can still be reported as never slipped.
    for (const auto& [field, freelyScaled] : given_) {
        if (!naming_.holds(row.pattern, field)) continue;
        if (!EverySlipAllowed(field)) return false;
        given = true;
    }
    return given;
}

// Whether the slips of this row are expected to show an effect; the rows excused here are skipped
// by Unreached and left out of Summary's main counts. RuleOf may find no rule, hence the null test
// before its kind is read.
bool SlipReach::Told(const FieldRow& row) const
{
    const FieldRule* rule = RuleOf(table_, row.pattern);
    return !row.freelyScaled && !row.heldWhereRead && !row.readByNoCheck && !(rule && rule->kind == FieldKind::Code) &&
           !FreeOfSlips(row);
}

// The first matching row wins, so the order of rows_ matters where patterns overlap. The pointer
// goes into rows_ and holds only while that vector is unchanged.
const FieldRow* SlipReach::RowHolding(const std::string& field) const
{
    const std::string written = naming_.written(field);
    const auto row = std::find_if(rows_.begin(), rows_.end(),
                                  [&](const FieldRow& candidate) { return naming_.holds(candidate.pattern, written); });
    return row == rows_.end() ? nullptr : &*row;
}

std::vector<std::string> SlipReach::ReadThoughSaidUnread(const std::vector<std::string>& fields,
                                                         SlipOutcome outcome) const
{
    if (outcome != SlipOutcome::Moved || fields.empty()) return {};
    std::string rows;
    for (const std::string& field : fields) {
        const FieldRow* row = RowHolding(field);
        // One field outside the rows said unread is enough to explain the move, so nothing is
        // reported unless every changed field lies in such a row.
        if (row == nullptr || !row->readByNoCheck) return {};
        rows += (rows.empty() ? "" : ", ") + row->pattern;
    }
    return {"the door's table says no check of the code reads " + rows +
            ", yet this slip moved the member made to fail: a check reads it"};
}

bool SlipReach::Untold(const std::vector<std::string>& fields, const std::string& kind) const
{
    // Both empty tests matter: all_of is true of no fields, and an empty kind would equal the
    // untoldSlip of a row that sets none.
    return !fields.empty() && !kind.empty() && std::all_of(fields.begin(), fields.end(), [&](const std::string& field) {
        const FieldRow* row = RowHolding(field);
        return row != nullptr && row->untoldSlip == kind;
    });
}

// An empty result means either that no row holds the field or that its row names no quantity.
std::string SlipReach::SectionQuantityOf(const std::string& field) const
{
    const FieldRow* row = RowHolding(field);
    return row == nullptr ? std::string() : row->sectionQuantity;
}

// A slip that changes several fields counts once for each of them. Unmoved slips have no counter
// of their own: they are what slips leaves after refused and moved, and only those with a kind are
// named.
void SlipReach::Record(const std::vector<std::string>& fields, SlipOutcome outcome, const std::string& kind)
{
    for (const std::string& field : fields) {
        Reach& reach = reach_[naming_.written(field)];
        ++reach.slips;
        if (outcome == SlipOutcome::Refused) ++reach.refused;
        if (outcome == SlipOutcome::Moved) ++reach.moved;
        if (outcome == SlipOutcome::Unmoved && !kind.empty()) reach.unmovedBy.insert(kind);
    }
}

std::vector<FieldRow> SlipReach::GivenRows() const
{
    std::vector<FieldRow> rows;
    for (const auto& [field, freelyScaled] : given_) rows.push_back({field, freelyScaled, false});
    return rows;
}

// A wide row may hold several recorded fields, so their counts are added and their kinds merged; a
// row with no recorded field gets zero slips.
SlipReach::Reach SlipReach::ReachOf(const FieldRow& row) const
{
    Reach total;
    for (const auto& [field, reach] : reach_)
        if (naming_.holds(row.pattern, field)) {
            total.slips += reach.slips;
            total.refused += reach.refused;
            total.moved += reach.moved;
            total.unmovedBy.insert(reach.unmovedBy.begin(), reach.unmovedBy.end());
        }
    return total;
}

// A row is left out once one slip moved a member, or when every slip was refused. With 5 slips, 3
// refused and none moved, it is listed as "3 of 5 slips refused"; with 5 of 5 refused it is not.
std::vector<std::string> SlipReach::Unreached(const std::vector<FieldRow>& rows) const
{
    std::vector<std::string> lines;
    for (const FieldRow& row : rows) {
        if (!Told(row)) continue;
        const Reach reach = ReachOf(row);
        if (reach.slips == 0)
            lines.push_back(row.pattern + ": never slipped: no member made to fail gives it other than 0");
        else if (reach.moved == 0 && reach.refused == 0)
            lines.push_back(row.pattern + ": " + std::to_string(reach.slips) +
                            " slips left every member made to fail as it was: no check that fails them reads it" +
                            KindsShown(reach.unmovedBy));
        else if (reach.moved == 0 && reach.refused < reach.slips)
            lines.push_back(row.pattern + ": " + std::to_string(reach.refused) + " of " + std::to_string(reach.slips) +
                            " slips refused, the others left every member made to fail as it was: no check that "
                            "fails them reads it" + KindsShown(reach.unmovedBy));
    }
    return lines;
}

std::string SlipReach::Summary(const std::vector<FieldRow>& rows) const
{
    std::size_t slipped = 0, read = 0, held = 0, unreached = 0, unread = 0;
    for (const FieldRow& row : rows) {
        // Counted ahead of the Told test, which turns these rows away.
        if (row.readByNoCheck && !row.freelyScaled && !row.heldWhereRead) ++unread;
        if (!Told(row)) continue;
        ++slipped;
        const Reach reach = ReachOf(row);
        // Each told row falls in exactly one of three counts. Held needs at least one slip, since
        // 0 refused of 0 would otherwise pass as held; the remainder are the rows Unreached gives
        // a line for.
        if (reach.moved > 0) ++read;
        else if (reach.slips > 0 && reach.refused == reach.slips) ++held;
        else ++unreached;
    }
    return std::to_string(slipped) + " rows neither freely scaled, held where read nor codes: " + std::to_string(read) +
           " read by a check that fails, " +
           std::to_string(held) + " held at the door, " + std::to_string(unreached) + " not reached; " +
           std::to_string(unread) + " read by no check of the code";
}

}  // namespace hostile
