#include "modules/woodfr/calc/fr_kcrit_column.h"

#include <cmath>

#include "common/timbercommon/match_sign.h"

namespace woodfr {
namespace {

using E = timberfw::EC5_CalcEngine;
using timberfw::OwnCheck;

// CheckBendingY carries kcrit in every row it stands in.
const std::array<timberfw::CaseChecks, timberfw::kForceCaseRows> kFrCaseChecks = {{
    {OwnCheck<&E::CheckTension>},
    {OwnCheck<&E::CheckBendingY>},
    {OwnCheck<&E::CheckBendingZ>},
    {OwnCheck<&E::CheckBendingY>, OwnCheck<&E::CheckBiaxialBending>},
    {OwnCheck<&E::CheckCompression>},
    {OwnCheck<&E::CheckBendingY>, OwnCheck<&E::CheckAxialBendingY>, OwnCheck<&E::CheckStabilityY>,
     FrCheckKcritColumn},
    {OwnCheck<&E::CheckAxialBendingZ>, OwnCheck<&E::CheckStabilityZ>},
    {OwnCheck<&E::CheckBendingY>, FrCheckKcritColumn, OwnCheck<&E::CheckAxialBiaxialBending>,
     OwnCheck<&E::CheckStabilityBiaxial>},
    {},
}};

}  // namespace

void FrCheckKcritColumn(timberfw::EC5_CalcEngine& engine)
{
    timberfw::EC5_CalcRecord& r = engine.GetResultsRecord();
    if (!timbercommon::MatchSign(engine.PointForces().N, timbercommon::kPatternPositive) || r.BuckZActive == 0)
        return;
    const auto ratio = [&](double demand, double capacity) { return engine.Ratio(demand, capacity); };
    const FrKcritColumnTerms terms{.sigmaMy1 = r.SigMyd1,
                                   .sigmaMy2 = r.SigMyd2,
                                   .kcritFmyd = r.KCrit * r.FmYd,
                                   .column = ratio(r.SigN0d, r.Kcz * r.Fc0d)};
    r.RatioLatBuckComp = FrKcritColumnRatio(terms, ratio);
}

const std::array<timberfw::CaseChecks, timberfw::kForceCaseRows>& FrCaseChecks() { return kFrCaseChecks; }

}  // namespace woodfr
