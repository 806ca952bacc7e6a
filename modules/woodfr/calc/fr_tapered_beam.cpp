#include "modules/woodfr/calc/fr_tapered_beam.h"

#include <algorithm>
#include <numbers>

#include "common/timbercommon/match_sign.h"
#include "common/timberfw/ec5_curve_lists.h"
#include "common/timberfw/ec5_section_kinds.h"
#include "hostapi/memb_definition.h"

namespace woodfr {
namespace {

constexpr double kFrDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double kFrTaperLimitDegrees = 10.0;

}  // namespace

double FrTaperDegrees(double alphaRadians)
{
    return std::clamp(alphaRadians * kFrDegreesPerRadian, 0.0, kFrTaperLimitDegrees);
}

void FrTaperedBeam(timberfw::EC5_CalcEngine& engine)
{
    const MEMB_Definition* d = engine.Definition();
    const double my = engine.PointForces().My;
    if (d == nullptr || !timbercommon::MatchSign(my, timbercommon::kPatternNonZero) ||
        !timberfw::IsRectangularSection(engine.GetSectionKind()))
        return;
    timberfw::EC5_CalcRecord& r = engine.GetResultsRecord();
    r.Alpha = FrTaperDegrees(timberfw::CurveValue(*d, timberfw::kCurveAngle));
    const auto ratio = [&](double demand, double capacity) { return engine.Ratio(demand, capacity); };
    const FrTaperStrengths f{r.FmYd, r.Fvd, r.Fc90d, r.Ft90d};
    // A positive My compresses the tapered edge.
    r.KmAlf = FrKmAlpha(f, r.Alpha / kFrDegreesPerRadian, my > 0.0, ratio);
    r.SigMAlphad = r.SigM0d = std::fabs(r.SigMyd1);
    r.RatioTaper = std::fabs(engine.Ratio(r.SigMAlphad, r.KmAlf * r.FmYd));
}

}  // namespace woodfr
