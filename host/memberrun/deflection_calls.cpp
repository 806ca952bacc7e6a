#include "host/memberrun/deflection_calls.h"

#include <string>

#include "host/codemodules/require.h"
#include "host/memberrun/com_member.h"
#include "host/memberrun/results_reading.h"
#include "platform/com/bstr.h"
#include "platform/com/comptr.h"
#include "hostapi/refhost/deflection_parts.h"
#include "hostapi/refhost/deflection_ratio_rule.h"
#include "hostapi/host_load_cases.h"

namespace codecheck {
namespace {

// The deflections as computed: the host scales them only for its own design of groups.
constexpr double kUnscaled = 1.0;
constexpr LONG kDeflectionChecks = 4;

enum class Asked { Unknown, None, Checkable, NotCheckable };

Asked AskedDeflections(IQDsnMembRes& results)
{
    Asked asked = Asked::None;
    for (LONG check = 0; check < kDeflectionChecks; ++check) {
        LONG active = 0;
        if (FAILED(results.GetCheckActive(check, &active))) return Asked::Unknown;
        if (active == 0) continue;
        double ratio = 0.0;
        if (FAILED(results.GetCheckRatio(check, &ratio))) return Asked::NotCheckable;
        asked = Asked::Checkable;
    }
    return asked;
}

// Whether the largest ratio of the checks that could be evaluated (slot 24) fails the deflection
// rule: its limits L/n and, where the code holds deflections to it, the ratio limit the results
// hold (slot 12, 3).
bool EvaluatedChecksFail(IQDsnMembRes& results, double ratio, DeflectionRatioLimit rule)
{
    constexpr LONG kRatioLimit = 3;
    double limit = 1.0;
    if (rule == DeflectionRatioLimit::One || FAILED(results.GetResultValue(kRatioLimit, &limit)))
        return !hostapi::WithinDeflectionLimit(ratio);
    return !hostapi::DeflectionRatioPasses(ratio, limit);
}

// What of each asked check that failed was not checked beside the part that failed it, as the
// results say (IDeflectionCheckParts), joined by "; "; empty where they say none or cannot.
std::string UncheckedParts(IQDsnMembRes& results)
{
    platform::ComPtr<IDeflectionCheckParts> parts;
    if (FAILED(results.QueryInterface(IDeflectionCheckParts::iid, parts.OutVoid()))) return {};
    std::string text;
    for (LONG check = 0; check < kDeflectionChecks; ++check) {
        platform::BStr part;
        if (FAILED(parts->GetUncheckedPart(check, part.Out()))) continue;
        const std::string reason = part.ToUtf8();
        if (!reason.empty()) text += (text.empty() ? "" : "; ") + reason;
    }
    return text;
}

// The lines of the checks the results made: a check without a line took no part.
std::vector<DeflectionLine> LinesOf(IQDsnMembRes& results, std::span<const DeflectionLineKeys> lineKeys)
{
    std::vector<DeflectionLine> lines;
    for (const DeflectionLineKeys& keys : lineKeys) {
        DeflectionLine line{ReadReportValue(&results, std::string(keys.line)),
                            ReadReportValue(&results, std::string(keys.verdict)),
                            ReadReportValue(&results, std::string(keys.governingCase))};
        if (!line.line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::optional<CaseSetObject> CaseSetOf(const ComMember& member)
{
    const auto& cases = member.Objects().loadCases;
    if (!cases) return std::nullopt;
    return CaseSetObject{static_cast<HostLoadCases*>(cases.Get()), member.Model()->loadCases->id};
}

// A module that answers no deflection ratio could not read the deflections of the set: they are
// not checkable, whatever slots 22 and 23 answered.
DeflectionChecks CheckDeflections(IQDsnMembCalc& calc, const CaseSetObject& cases)
{
    DeflectionChecks checks;
    checks.caseSet = cases.id;
    Require(calc.CheckSection(cases.object, &checks.passedSet), "checking the deflections of the load-case set");
    Require(calc.CheckDeflections(kUnscaled, kUnscaled, &checks.passedLimits), "checking the deflection limits");
    if (FAILED(calc.GetDeflectionRatio(&checks.ratio))) {
        checks.ratio = 0.0;
        checks.state = DeflectionState::NotCheckable;
        checks.reason = "deflections that could not be read";
    }
    return checks;
}

void DescribeDeflections(IQDsnMembRes& results, bool withCases, PointResult& point,
                         std::span<const DeflectionLineKeys> lineKeys, DeflectionRatioLimit rule)
{
    const Asked asked = AskedDeflections(results);
    if (asked == Asked::Unknown || (!withCases && asked == Asked::None)) return;
    DeflectionChecks& checks = point.deflections ? *point.deflections : point.deflections.emplace();
    if (asked == Asked::None) {
        checks.state = DeflectionState::NotAsked;
        return;
    }
    if (!withCases) {
        checks.state = DeflectionState::NotCheckable;
        checks.reason = "no load cases";
        return;
    }
    if (asked == Asked::NotCheckable && checks.state != DeflectionState::NotCheckable) {
        // A check that could be evaluated and fails fails the deflections, whatever the others.
        const std::string notEvaluable = "a limit L/n or a deflection that cannot be evaluated";
        if (EvaluatedChecksFail(results, checks.ratio, rule)) {
            checks.notCheckable = notEvaluable;
        } else {
            checks.state = DeflectionState::NotCheckable;
            checks.reason = notEvaluable;
        }
    }
    if (checks.state == DeflectionState::Checked) {
        const std::string unchecked = UncheckedParts(results);
        if (!unchecked.empty())
            checks.notCheckable = checks.notCheckable.empty() ? unchecked : checks.notCheckable + "; " + unchecked;
    }
    checks.lines = LinesOf(results, lineKeys);
}

}  // namespace codecheck
