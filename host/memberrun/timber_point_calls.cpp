/*
 * Runs one point of a member through the calculation interface, passing the HRESULT of its own
 * calls to Require, so the first failure ends the sequence and point keeps what was read before
 * it.
 */
#include "host/memberrun/timber_point_calls.h"

#include "host/codemodules/require.h"

namespace codecheck {
namespace {

constexpr LONG kFinalResults = 1;

}  // namespace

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
    // Checked only after the Detach above: when Require throws, the destructor of results then has
    // no pointer left to release.
    Require(created, "creating the results");
    return results;
}

}  // namespace codecheck
