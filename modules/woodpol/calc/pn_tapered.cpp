#include "modules/woodpol/calc/pn_tapered.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "common/timbercommon/match_sign.h"
#include "common/timbercommon/strength_at_angle.h"
#include "common/timbercommon/tapered_value.h"

namespace woodpol {
namespace {

using timbercommon::kZeroTolerance;

// The rule holds up to this slope; a steeper edge is checked at it.
constexpr double kTaperAngleMax = 10.0;
// An edge at a right angle to the grain, or beyond it, is no tapered edge.
constexpr double kTaperAngleRight = 90.0;
constexpr int kOneEdgeTapered = 1;
constexpr std::array<short, 7> kTaperedShapes{31, 35, 42, 44, 45, 51, 53};

// |stress / strength|; none when the strength cannot carry a stress that is there.
bool TaperedEdgeRatio(double stress, double strength, double& ratio)
{
    ratio = 0.0;
    if (std::fabs(stress) <= kZeroTolerance) return true;
    if (!(strength > kZeroTolerance) || !std::isfinite(strength)) return false;
    ratio = std::fabs(stress / strength);
    return std::isfinite(ratio);
}

}  // namespace

bool IsTaperedBeamShape(short shape) { return std::ranges::find(kTaperedShapes, shape) != kTaperedShapes.end(); }

PN_TaperedBeamResult CheckTaperedBeam(const PN_TaperedBeamInput& in)
{
    PN_TaperedBeamResult r;
    if (!timbercommon::MatchSign(in.My, timbercommon::kPatternNonZero) || !IsTaperedBeamShape(in.Shape)) return r;
    r.Ran = true;
    // An angle that is no number, below 0 or at a right angle or beyond is no slope of a tapered
    // edge: nothing is checked with it.
    if (!(in.CurveAngle >= 0.0 && in.CurveAngle < kTaperAngleRight)) {
        r.NotCheckable = r.AngleInvalid = true;
        return r;
    }
    r.TaperAngle = std::clamp(in.CurveAngle, 0.0, kTaperAngleMax);
    const double a = r.TaperAngle * std::numbers::pi / 180.0;

    r.FmAlphaCD = timbercommon::StrengthAtAngle(in.FmYD, in.Fc90D, a);
    r.FmAlphaTD = timbercommon::StrengthAtAngle(in.FmYD, in.Ft90D, a);
    const double tan2 = std::tan(a) * std::tan(a);
    const double sigma = std::fabs(in.SigmaMy1);
    r.SigmaTaperStraight = sigma * (1.0 + 4.0 * tan2);
    r.SigmaTaperEdge = sigma * (1.0 - 4.0 * tan2);

    // A positive My compresses the tapered edge.
    const bool edgeCompressed = in.My > 0.0;
    const double f1 = edgeCompressed ? r.FmAlphaCD : r.FmAlphaTD;
    const double f2 = edgeCompressed ? r.FmAlphaTD : r.FmAlphaCD;
    double ratio1 = 0.0, ratio2 = 0.0;
    const bool ok1 = TaperedEdgeRatio(r.SigmaTaperEdge, f1, ratio1);
    const bool ok2 = in.CurveType == kOneEdgeTapered ? TaperedEdgeRatio(r.SigmaTaperStraight, in.FmYD, ratio2)
                                                     : TaperedEdgeRatio(r.SigmaTaperEdge, f2, ratio2);
    if (!ok1 || !ok2) {
        r.NotCheckable = true;
        return r;
    }
    r.RatioTaper1 = ratio1;
    r.RatioTaper2 = ratio2;
    r.RatioTaper = std::max(ratio1, ratio2);
    return r;
}

double SectionValueAt(const PN_SectionAlongMember& section, double x)
{
    return section.Variable ? timbercommon::TaperedValue(section.Ends, section.MidSpan, x) : section.Prismatic;
}

}  // namespace woodpol
