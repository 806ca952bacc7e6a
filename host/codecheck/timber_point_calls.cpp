#include "host/codecheck/timber_point_calls.h"

#include <algorithm>
#include <string>

#include "host/codecheck/require.h"

namespace codecheck {
namespace {

// The deflections as computed: the host scales them only for its own design of groups.
constexpr double kUnscaled = 1.0;
constexpr LONG kFinalResults = 1;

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

// Whether the largest ratio of the checks that could be evaluated (slot 24) exceeds their limits
// L/n or the ratio limit the results hold (slot 12, 3).
bool EvaluatedChecksFail(IQDsnMembRes& results, double ratio)
{
    constexpr LONG kRatioLimit = 3;
    double limit = 1.0;
    if (FAILED(results.GetResultValue(kRatioLimit, &limit))) limit = 1.0;
    return !(ratio <= std::min(1.0, limit));
}

}  // namespace

void DescribeDeflections(IQDsnMembRes& results, bool withCases, PointResult& point)
{
    const Asked asked = AskedDeflections(results);
    if (asked == Asked::Unknown || (!withCases && asked == Asked::None)) return;
    DeflectionChecks& checks = point.deflections ? *point.deflections : point.deflections.emplace();
    const std::string notEvaluable = "a limit L/n or a deflection that cannot be evaluated";
    if (asked == Asked::None) {
        checks.state = DeflectionState::NotAsked;
    } else if (!withCases) {
        checks.state = DeflectionState::NotCheckable;
        checks.reason = "no load cases";
    } else if (asked == Asked::NotCheckable && checks.state != DeflectionState::NotCheckable) {
        // A check that could be evaluated and fails fails the deflections, whatever the others.
        if (EvaluatedChecksFail(results, checks.ratio)) {
            checks.notCheckable = notEvaluable;
        } else {
            checks.state = DeflectionState::NotCheckable;
            checks.reason = notEvaluable;
        }
    }
}

void RunTimberPointCalls(IQDsnMembCalc& calc, const CaseSetObject* cases, PointResult& point)
{
    Require(calc.Calculate(&point.status), "calculating the point");
    Require(calc.GetRatio(&point.ratio), "reading the ratio");
    if (cases) point.deflections = CheckDeflections(calc, *cases);
    Require(calc.UpdateMessages(kFinalResults), "making the results final");
}

platform::ComPtr<IQDsnMembRes> CalculateTimberPoint(IQDsnMembCalc& calc, const CaseSetObject* cases,
                                                    PointResult& point)
{
    RunTimberPointCalls(calc, cases, point);
    platform::ComPtr<IQDsnMembRes> results;
    const HRESULT created = calc.CreateResults(results.Out());
    if (FAILED(created)) results.Detach();  // after a failure the out value is not the host's to release
    Require(created, "creating the results");
    return results;
}

}  // namespace codecheck
