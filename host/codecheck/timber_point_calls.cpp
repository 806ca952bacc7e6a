#include "host/codecheck/timber_point_calls.h"

#include "host/codecheck/require.h"

namespace codecheck {
namespace {

// The deflections as computed: the host scales them only for its own design of groups.
constexpr double kUnscaled = 1.0;
constexpr LONG kFinalResults = 1;

DeflectionChecks CheckDeflections(IQDsnMembCalc& calc, const CaseSetObject& cases)
{
    DeflectionChecks checks;
    checks.caseSet = cases.id;
    Require(calc.CheckSection(cases.object, &checks.passedSet), "checking the deflections of the load-case set");
    Require(calc.CheckDeflections(kUnscaled, kUnscaled, &checks.passedLimits), "checking the deflection limits");
    Require(calc.GetDeflectionRatio(&checks.ratio), "reading the deflection ratio");
    return checks;
}

}  // namespace

platform::ComPtr<IQDsnMembRes> CalculateTimberPoint(IQDsnMembCalc& calc, const CaseSetObject* cases,
                                                    PointResult& point)
{
    Require(calc.Calculate(&point.status), "calculating the point");
    Require(calc.GetRatio(&point.ratio), "reading the ratio");
    if (cases) point.deflections = CheckDeflections(calc, *cases);
    Require(calc.UpdateMessages(kFinalResults), "making the results final");
    platform::ComPtr<IQDsnMembRes> results;
    const HRESULT created = calc.CreateResults(results.Out());
    if (FAILED(created)) results.Detach();  // after a failure the out value is not the host's to release
    Require(created, "creating the results");
    return results;
}

}  // namespace codecheck
