#include "common/modulecore/testing/hostile/failing_member.h"

#include <algorithm>
#include <cmath>

namespace hostile {
namespace {

constexpr double kClearFailure = 1.1;  // beyond a ratio that rounds to 1
constexpr double kLargestFactor = 4096.0;
constexpr double kSmallestFactor = 1.0 / 4096.0;
constexpr int kNarrowingSteps = 4;  // to within 2^(1/16) of the factor at which a member fails clearly
constexpr double kNoRatio = -1.0;  // a ratio the printout shows as null

Json PrintoutOf(const CheckRun& run) { return Json::parse(run.out, nullptr, false); }

double RatioOf(const Json& holder)
{
    const Json& ratio = holder.is_object() && holder.contains("ratio") ? holder.at("ratio") : Json();
    return ratio.is_number() ? ratio.get<double>() : kNoRatio;
}

// Every ratio a printout shows: the member's, each point's and each of its lines', its
// deflections', each detailed check's. A lever that moves none of them moves no check.
std::vector<double> RatiosShown(const CheckRun& run)
{
    const Json printout = PrintoutOf(run);
    if (!printout.is_object()) return {};
    std::vector<double> ratios{RatioOf(printout)};
    for (const Json& point : printout.value("points", Json::array())) {
        ratios.push_back(RatioOf(point));
        for (const Json& line : point.value("verification", Json::array())) ratios.push_back(RatioOf(line));
        ratios.push_back(RatioOf(point.value("deflections", Json())));
    }
    const Json detailed = printout.value("detailedChecks", Json::object());
    for (const Json& check : detailed.value("checks", Json::array())) ratios.push_back(RatioOf(check));
    return ratios;
}

// "u fin,y" of "u fin,y = 30.78 mm  <  u fin,max,y = L/125 = 32 mm".
std::string HeadOf(const std::string& line)
{
    const std::size_t end = std::min(line.find(" = "), line.find(':'));
    return line.substr(0, end);
}

// Whether a run failed the member (not "not checked").
bool Fails(const CheckRun& run)
{
    const Json printout = PrintoutOf(run);
    return run.exitCode == kExitNotPassed && printout.is_object() && printout.value("verdict", "") == "failed";
}

// The heads of the deflection lines that failed at the governing point.
std::string FailedDeflections(const Json& printout)
{
    const Json& points = printout.value("points", Json::array());
    const long at = printout.value("governingPoint", Json::object()).value("point", 0L);
    if (at < 1 || static_cast<std::size_t>(at) > points.size()) return {};
    std::string heads;
    const Json deflections = points.at(static_cast<std::size_t>(at - 1)).value("deflections", Json::object());
    for (const Json& line : deflections.value("lines", Json::array()))
        if (line.value("verdict", "") == "failed") heads += (heads.empty() ? ": " : ", ") + HeadOf(line.value("line", ""));
    return heads;
}

// The member as written where it does not fail, else with its freely scaled fields halved until
// it passes; as written where no factor makes it pass.
std::pair<Json, CheckRun> Unfailed(const Json& member, const CheckRun& asWritten, const std::vector<FieldPath>& fields,
                                   const CheckMember& check)
{
    if (!Fails(asWritten)) return {member, asWritten};
    for (double factor = 0.5; factor >= kSmallestFactor && !fields.empty(); factor /= 2.0) {
        Json lowered = Raised(member, fields, factor);
        CheckRun run = check(lowered);
        if (run.exitCode == kExitPassed) return {std::move(lowered), std::move(run)};
    }
    return {member, asWritten};
}

// failing, whose factor of fields (of base) fails clearly where lower does not, with the factor
// between them halved (on a log scale) four times: the smallest that fails clearly, 2^(1/16) above
// one that does not, so that the member fails by at most 4.4 % beyond a clear failure of a check
// whose ratio grows with its loads (1.1 to 1.15), and a slip that lowers it by 13 % passes it.
FailingMember Narrowed(const Json& base, const std::vector<FieldPath>& fields, double lower, FailingMember failing,
                       const CheckMember& check)
{
    for (int step = 0; step < kNarrowingSteps; ++step) {
        const double factor = std::sqrt(lower * failing.factor);
        Json raised = Raised(base, fields, factor);
        CheckRun run = check(raised);
        if (!FailsClearly(run)) {
            lower = factor;
            continue;
        }
        failing.member = std::move(raised);
        failing.run = std::move(run);
        failing.factor = factor;
    }
    failing.failedCheck = FailedCheckOf(failing.run);
    return failing;
}

// The member as written, which fails clearly, with its freely scaled fields lowered to just fail
// clearly; as written where they cannot be lowered so.
FailingMember AsWrittenFailing(const Json& member, const CheckRun& asWritten, const std::vector<FieldPath>& fields,
                               const CheckMember& check)
{
    FailingMember failing{member, asWritten, FailingMember::kAsWritten, 1.0, FailedCheckOf(asWritten)};
    if (fields.empty()) return failing;
    for (double lower = 0.5; lower >= kSmallestFactor; lower /= 2.0) {
        const CheckRun run = check(Raised(member, fields, lower));
        if (!FailsClearly(run)) return Narrowed(member, fields, lower, std::move(failing), check);
        failing = {Raised(member, fields, lower), run, FailingMember::kAsWritten, lower, FailedCheckOf(run)};
    }
    return failing;
}

}  // namespace

bool FailsClearly(const CheckRun& run) { return Fails(run) && RatioOf(PrintoutOf(run)) >= kClearFailure; }

std::string FailedCheckOf(const CheckRun& run)
{
    const Json printout = PrintoutOf(run);
    if (!printout.is_object()) return {};
    const Json governing = printout.value("governingCheck", Json::object());
    const std::string text = governing.is_object() ? governing.value("text", "") : "";
    const std::string clause = governing.is_object() ? governing.value("clause", "") : "";
    std::string named = clause.empty() ? text : text + " [" + clause + "]";
    if (text.starts_with("deflections")) named += FailedDeflections(printout);
    return named;
}

std::optional<FailingMember> RaisedToFail(const Json& base, const CheckRun& baseRun, const Lever& lever,
                                          const CheckMember& check)
{
    for (double factor = 2.0; factor <= kLargestFactor; factor *= 2.0) {
        Json raised = Raised(base, lever.fields, factor);
        if (raised == base) return std::nullopt;
        CheckRun run = check(raised);
        if (FailsClearly(run))
            return Narrowed(base, lever.fields, factor / 2.0, {std::move(raised), std::move(run), lever.name, factor, {}},
                            check);
        if (run.exitCode == kExitError || (factor == 2.0 && RatiosShown(run) == RatiosShown(baseRun))) return std::nullopt;
    }
    return std::nullopt;
}

std::vector<FailingMember> WaysToFail(const Json& member, const CheckRun& asWritten, const HostileTable& table,
                                      const CheckMember& check)
{
    std::vector<FailingMember> ways;
    const auto add = [&ways](FailingMember way) {
        const bool known = std::any_of(ways.begin(), ways.end(),
                                       [&way](const FailingMember& other) { return other.failedCheck == way.failedCheck; });
        if (!known) ways.push_back(std::move(way));
    };
    const std::vector<FieldPath> fields = FreelyScaledFields(member, table);
    if (FailsClearly(asWritten)) add(AsWrittenFailing(member, asWritten, fields, check));
    const auto [base, baseRun] = Unfailed(member, asWritten, fields, check);
    for (const Lever& lever : LeversOf(base, table))
        if (std::optional<FailingMember> way = RaisedToFail(base, baseRun, lever, check)) add(std::move(*way));
    return ways;
}

}  // namespace hostile
