#include "common/modulecore/testing/hostile/run_judge.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "common/modulecore/testing/hostile/printout_scan.h"

namespace hostile {
namespace {

using Json = nlohmann::ordered_json;

constexpr long kStatusPassed = 1;
constexpr long kStatusFailed = 0;
constexpr long kStatusNotCheckable = -2;
constexpr double kSameRatio = 1e-9;  // relative: a ratio the change did not move

std::optional<double> NumberOf(const Json& value)
{
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

std::string Lower(const std::string& line)
{
    std::string text = line;
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool SaysNotCheckable(const std::string& text) { return Lower(text).find("not checkable") != std::string::npos; }

bool LineGivesReason(const std::string& line)
{
    const std::string lower = Lower(line);
    const std::size_t at = lower.find("not checkable");
    return at != std::string::npos && lower.find_first_not_of(" :.,-", at + 13) != std::string::npos;
}

// Whether a value column shows a number: "0", "0.914062", "-1.2 kN"; not "", "not checkable".
bool ShowsNumber(const std::string& value)
{
    const std::size_t start = value.find_first_not_of(' ');
    if (start == std::string::npos) return false;
    const char* begin = value.c_str() + start;
    char* end = nullptr;
    std::strtod(begin, &end);
    return end != begin;
}

// The result items of a point that say "not checkable" and show a number in their value column
// (the second), as "item N: col | col | ...".
void ReadItems(const Json& items, PointVerdict& verdict)
{
    constexpr std::size_t kValueColumn = 1;
    for (const Json& item : items) {
        const Json& columns = item.at("columns");
        const bool saysNotCheckable = std::any_of(columns.begin(), columns.end(), [](const Json& column) {
            return SaysNotCheckable(column.get<std::string>());
        });
        if (!saysNotCheckable || columns.size() <= kValueColumn ||
            !ShowsNumber(columns.at(kValueColumn).get<std::string>()))
            continue;
        std::string shown = "item " + std::to_string(item.at("item").get<long>()) + ":";
        for (const Json& column : columns) shown += " " + column.get<std::string>() + " |";
        verdict.numbersBesideNotCheckable.push_back(shown);
    }
}

// The member's verdict of the report, where the module knows the key.
void ReadReport(const Json& report, PointVerdict& verdict)
{
    for (const Json& field : report)
        if (field.value("kind", "") == "value" && field.value("key", "") == "MemPassOrFail" &&
            field.value("result", 0) == 1)
            verdict.memberVerdict = field.value("text", "");
}

// Deflections that were checked carry their ratio and two pass words; others their state: "not
// asked" takes no part in the verdict, "not checkable" never passes and names its reason.
void ReadDeflections(const Json& deflections, PointVerdict& verdict)
{
    if (deflections.contains("state")) {
        const bool asked = deflections.at("state") != "not asked";
        verdict.deflectionsPassed = !asked;
        const std::string reason = deflections.value("reason", "");
        verdict.deflectionsWithoutReason = asked && !LineGivesReason("not checkable " + reason);
        return;
    }
    verdict.deflectionsChecked = true;
    verdict.deflectionsPassed = deflections.at("ratioLimit") == "passed" && deflections.at("limits") == "passed";
    verdict.deflectionRatio = NumberOf(deflections.at("ratio"));
}

PointVerdict VerdictOf(const Json& point)
{
    PointVerdict verdict;
    verdict.status = point.at("status").get<long>();
    verdict.ratio = NumberOf(point.at("ratio"));
    if (point.contains("deflections")) ReadDeflections(point.at("deflections"), verdict);
    for (const Json& line : point.at("lines"))
        if (LineGivesReason(line.get<std::string>())) verdict.namesNotCheckable = true;
    if (point.contains("items")) ReadItems(point.at("items"), verdict);
    if (point.contains("report")) ReadReport(point.at("report"), verdict);
    return verdict;
}

// A ratio no lower than as written; a ratio the change took away (a check no longer made) is lower.
bool NotLowerRatio(const std::optional<double>& ratio, const std::optional<double>& unmutated)
{
    if (!unmutated) return true;
    return ratio && *ratio >= *unmutated - kSameRatio * std::max(1.0, std::fabs(*unmutated));
}

std::string Shown(const std::optional<double>& ratio) { return ratio ? std::to_string(*ratio) : "null"; }

std::string Described(const PointVerdict& point)
{
    std::string text = "status " + std::to_string(point.status) + ", ratio " + Shown(point.ratio);
    if (point.deflectionsChecked)
        text += ", deflections " + std::string(point.deflectionsPassed ? "passed" : "failed") + " at " +
                Shown(point.deflectionRatio);
    return text;
}

// A pass is sound only where the member as written passed there: with the same ratios when the
// changed value took no part in the check, with ratios no lower when it may have; any pass where
// the table allows the change to lower a ratio.
bool SoundPass(const PointVerdict& point, const std::optional<PointVerdict>& unmutated, PassRule rule)
{
    // A slip is judged by the member's verdict: a point of it may pass, as one did before.
    if (rule == PassRule::Any || rule == PassRule::NeverPasses) return true;
    if (!unmutated || !unmutated->Passed()) return false;
    if (rule == PassRule::NotLower)
        return NotLowerRatio(point.ratio, unmutated->ratio) &&
               NotLowerRatio(point.deflectionRatio, unmutated->deflectionRatio);
    return SameRatio(point.ratio, unmutated->ratio) && SameRatio(point.deflectionRatio, unmutated->deflectionRatio);
}

const char* PassFault(PassRule rule) { return rule == PassRule::NotLower ? " passes at a lower ratio (" : " passes ("; }

void JudgePoint(const PointVerdict& point, const std::optional<PointVerdict>& unmutated, bool anyMessage,
                PassRule rule, const std::string& name, std::vector<std::string>& faults)
{
    // A check that passed or failed shows its ratio; the JSON's null stands for one not finite.
    // A point not checked shows none.
    const bool ratioShown = point.status == kStatusPassed || point.status == kStatusFailed;
    if ((ratioShown && !point.ratio) || (point.deflectionsChecked && !point.deflectionRatio))
        faults.push_back(name + ": a ratio that is not finite (" + Described(point) + ")");
    if (point.Passed() && !SoundPass(point, unmutated, rule))
        faults.push_back(name + PassFault(rule) + Described(point) + "); as written: " +
                         (unmutated ? Described(*unmutated) : std::string("no such point")));
    if (point.status == kStatusNotCheckable && !anyMessage && !point.namesNotCheckable)
        faults.push_back(name + " is not checkable and no line or message says why");
    // Deflections checked and failed fail the point, though its strength run could not be checked:
    // its verdict fails, and says no "not checkable".
    const bool deflectionsFailed = point.deflectionsChecked && !point.deflectionsPassed;
    if (point.memberVerdict && deflectionsFailed && SaysNotCheckable(*point.memberVerdict))
        faults.push_back(name + " fails its deflections and its member verdict reads \"" + *point.memberVerdict + "\"");
    if (point.status == kStatusNotCheckable) {
        if (point.memberVerdict && !deflectionsFailed && !SaysNotCheckable(*point.memberVerdict))
            faults.push_back(name + " is not checkable and its member verdict reads \"" + *point.memberVerdict + "\"");
        for (const std::string& item : point.numbersBesideNotCheckable)
            faults.push_back(name + " is not checkable and shows a number as a result: " + item);
    }
    if (point.deflectionsWithoutReason) faults.push_back(name + ": deflections not checkable and not said why");
}

using NamedVerdict = MutationJudge::NamedVerdict;

// A detailed check is judged as a point is: a check that passed or failed with its ratio, or one
// not checkable (ratio 0, as a point not checked shows it) that says why; detailed checks that
// did not run are one such check.
PointVerdict DetailedVerdictOf(const Json& check)
{
    PointVerdict verdict;
    const std::string outcome = check.value("outcome", check.value("verdict", ""));
    verdict.status = outcome == "passed" ? kStatusPassed : outcome == "failed" ? 0 : kStatusNotCheckable;
    verdict.ratio = verdict.status == kStatusNotCheckable ? std::optional<double>(0.0) : NumberOf(check.value("ratio", Json()));
    const std::string reason = check.value("reason", check.value("notRun", ""));
    verdict.namesNotCheckable = LineGivesReason("not checkable " + reason);
    return verdict;
}

// The points, then the member's detailed checks, each with the name a fault gives it.
std::vector<NamedVerdict> PointsOf(const Json& printout)
{
    std::vector<NamedVerdict> points;
    for (const Json& point : printout.at("points"))
        points.push_back({"point " + std::to_string(points.size() + 1), VerdictOf(point)});
    if (!printout.contains("detailedChecks")) return points;
    const Json& detailed = printout.at("detailedChecks");
    if (!detailed.contains("checks")) {
        points.push_back({"the detailed checks", DetailedVerdictOf(detailed)});
        return points;
    }
    for (const Json& check : detailed.at("checks"))
        points.push_back({"detailed check " + check.value("title", std::string()), DetailedVerdictOf(check)});
    return points;
}

// The printout of a run that checked the member, or the fault that it is not one.
std::optional<Json> PrintoutOf(const CheckRun& run, std::vector<std::string>& faults)
{
    try {
        return Json::parse(run.out);
    } catch (const std::exception& error) {
        faults.push_back(std::string("the printout is not JSON (") + error.what() + ")");
        return std::nullopt;
    }
}

// The object or array that holds a field: "subjects.bucklingZ[1]" of "subjects.bucklingZ[1].from";
// empty for a field at the top.
std::string HolderOf(const std::string& field)
{
    const std::size_t at = field.find_last_of(".[");
    return at == std::string::npos ? std::string() : field.substr(0, at);
}

// "points[0].forces.My", "definition.parameters.DeflInstY" for "...DeflInstY.doubles[0]": the
// names an error may give the field by. An error may also name the object that holds it, or
// another field of that object, where the value conflicts with it ("frame.y.end: the member's
// end nodes coincide" for frame.y.end.y, "subjects.bucklingZ[1].to" for a "from" beyond it).
std::vector<std::string> NamesOfField(const std::string& field)
{
    std::vector<std::string> names{field};
    std::string name = field;
    if (name.ends_with(']')) name.erase(name.rfind('['));
    for (const char* channel : {".longs", ".doubles"})
        if (name.ends_with(channel)) names.push_back(name.substr(0, name.size() - std::string(channel).size()));
    const std::string holder = HolderOf(field);
    if (holder.find_first_of(".[") != std::string::npos) names.push_back(holder);
    return names;
}

bool NamesAnyField(const std::string& err, const std::vector<std::string>& fields)
{
    for (const std::string& field : fields)
        for (const std::string& name : NamesOfField(field))
            if (err.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace

bool SameRatio(const std::optional<double>& ratio, const std::optional<double>& unmutated)
{
    if (!ratio || !unmutated) return !ratio && !unmutated;
    return std::fabs(*ratio - *unmutated) <= kSameRatio * std::max(1.0, std::fabs(*unmutated));
}

bool PointVerdict::Passed() const { return status == kStatusPassed && deflectionsPassed; }

std::vector<std::string> UnmutatedFaults(const CheckRun& run)
{
    std::vector<std::string> faults;
    if (run.exitCode != kExitPassed && run.exitCode != kExitNotPassed) {
        faults.push_back("not checked (exit " + std::to_string(run.exitCode) + "): " + run.err);
        return faults;
    }
    if (const std::optional<Json> printout = PrintoutOf(run, faults)) {
        for (std::string& shown : ShownNonsense(*printout)) faults.push_back(std::move(shown));
    }
    return faults;
}

MutationJudge::MutationJudge(const CheckRun& unmutated)
{
    const Json printout = Json::parse(unmutated.out);
    unmutated_ = PointsOf(printout);
    ratio_ = NumberOf(printout.value("ratio", Json()));
}

std::vector<std::string> MutationJudge::Faults(const CheckRun& run, const std::vector<std::string>& fields,
                                               PassRule rule) const
{
    std::vector<std::string> faults;
    if (run.exitCode == kExitError) {
        if (!NamesAnyField(run.err, fields)) faults.push_back("an error that does not name the field: " + run.err);
        return faults;
    }
    if (rule == PassRule::Refused) {
        faults.push_back("a value in another unit, or one no member can have, is not refused (exit " +
                         std::to_string(run.exitCode) + ")");
        return faults;
    }
    if (run.exitCode != kExitPassed && run.exitCode != kExitNotPassed) {
        faults.push_back("exit code " + std::to_string(run.exitCode) + ": " + run.err);
        return faults;
    }
    const std::optional<Json> printout = PrintoutOf(run, faults);
    if (!printout) return faults;
    for (std::string& shown : ShownNonsense(*printout)) faults.push_back(std::move(shown));
    const std::vector<NamedVerdict> points = PointsOf(*printout);
    const bool anyMessage = !printout->at("messages").empty();
    bool allPassed = !points.empty();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<PointVerdict> was = i < unmutated_.size() ? std::optional(unmutated_[i].verdict) : std::nullopt;
        JudgePoint(points[i].verdict, was, anyMessage, rule, points[i].name, faults);
        allPassed = allPassed && points[i].verdict.Passed();
    }
    if ((run.exitCode == kExitPassed) != allPassed)
        faults.push_back("exit " + std::to_string(run.exitCode) + " does not follow its points");
    if (rule == PassRule::NeverPasses && run.exitCode == kExitPassed)
        faults.push_back("the member, made to fail, passes (ratio " + Shown(NumberOf(printout->value("ratio", Json()))) +
                         "; made to fail at " + Shown(ratio_) + ")");
    return faults;
}

std::vector<std::string> MutationFaults(const CheckRun& run, const CheckRun& unmutated, const std::string& field,
                                        PassRule rule)
{
    return MutationJudge(unmutated).Faults(run, field, rule);
}

}  // namespace hostile
