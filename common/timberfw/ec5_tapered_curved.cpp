// Glued laminated beams: the tapered edge, and the apex of double tapered, curved and pitched
// cambered beams.
#include "common/timberfw/ec5_calc_engine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <vector>

#include "common/timbercommon/match_sign.h"
#include "common/timbercommon/ec5_apex_factors.h"
#include "common/timbercommon/strength_at_angle.h"
#include "common/timberfw/ec5_curve_lists.h"
#include "common/timberfw/ec5_section_kinds.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// The tapered-edge rule holds up to this slope; a steeper edge is checked at it.
constexpr double kTaperAngleLimit = 10.0;
// Both checks need a moment about y on a rectangular section: My when they do. A failed host
// read gives none and leaves the run to stop on it.
std::optional<double> MomentForEdgeOrApex(EC5_CalcEngine& engine)
{
    const double my = engine.PointForces().My;
    const LONG kind = engine.GetSectionKind();
    // The sections with a tapered edge or an apex: rectangular, the two-part kind 44 among them.
    const bool rectangular = IsRectangularSection(kind);
    if (engine.GetError() != 0 || !rectangular || !timbercommon::MatchSign(my, timbercommon::kPatternNonZero))
        return std::nullopt;
    return my;
}

}  // namespace

void EC5_CalcEngine::CheckTaperedBeam()
{
    if (definition_ == nullptr) return;
    const std::optional<double> my = MomentForEdgeOrApex(*this);
    if (!my) return;
    EC5_CalcRecord& r = record_;
    const double degrees = std::clamp(CurveValue(*definition_, kCurveAngle) * kDegreesPerRadian, 0.0, kTaperAngleLimit);
    const double alpha = degrees / kDegreesPerRadian;
    r.Alpha = degrees;

    const double fc = timbercommon::StrengthAtAngle(r.FmYd, r.Fc90d, alpha);
    const double ft = timbercommon::StrengthAtAngle(r.FmYd, r.Ft90d, alpha);
    const double tan2 = std::tan(alpha) * std::tan(alpha);
    const double sigma = std::fabs(r.SigMyd1);
    r.SigM0d = sigma * (1.0 + 4.0 * tan2);
    r.SigMAlphad = sigma * (1.0 - 4.0 * tan2);

    // A positive My compresses the tapered edge and stretches the straight one.
    const bool edgeCompressed = timbercommon::MatchSign(*my, timbercommon::kPatternPositive);
    const double fAlpha = edgeCompressed ? fc : ft;
    const double f0 = edgeCompressed ? ft : fc;
    r.RatioTaperAlpha = std::fabs(Ratio(r.SigMAlphad, fAlpha));
    r.RatioTaper0 = std::fabs(Ratio(r.SigM0d, f0));

    const bool alphaGoverns = r.RatioTaperAlpha > r.RatioTaper0;
    r.FmAlphad = alphaGoverns ? fAlpha : f0;
    r.RatioTaper = alphaGoverns ? r.RatioTaperAlpha : r.RatioTaper0;
}

void EC5_CalcEngine::CheckCurvedBeam()
{
    if (definition_ == nullptr || !MomentForEdgeOrApex(*this)) return;
    const MEMB_Definition& d = *definition_;
    EC5_CalcRecord& r = record_;
    // A list shorter than the place read counts as 0 there.
    const int curveType = static_cast<int>(CurveInt(d, kCurveType));
    const double degrees = timbercommon::ApexAngleDegrees(CurveValue(d, kCurveAngle) * kDegreesPerRadian);
    r.Alpha = degrees;
    r.Hap = CurveValue(d, kCurveHap);
    r.Rin = CurveValue(d, kCurveRayon);
    r.LamT = CurveValue(d, kCurveLamThick);
    r.Kvol = CurveValue(d, kCurveKvol);

    const double rho = timbercommon::ApexDepthRatio(curveType, r.Rin, r.Hap);
    const double slope = std::tan(degrees / kDegreesPerRadian);
    r.Kr = timbercommon::ApexCurvatureFactor(curveType, r.Rin, r.LamT);
    r.Kl = timbercommon::ApexBendingFactor(slope, rho);
    r.Kp = timbercommon::ApexTensionFactor(slope, rho);
    r.Kdis = timbercommon::ApexDistributionFactor(curveType);

    const double sigma = std::fabs(r.SigMyd1);
    r.SigMApexd = sigma * r.Kl;
    r.RatioApexBend = Ratio(r.SigMApexd, r.Kr * r.FmYd);
    r.SigT90d = sigma * r.Kp;
    // A zero kvol or Ft90d under tension across the grain is invalid design data, not an infinity.
    r.RatioApexT90 = Ratio(r.SigT90d, r.Kdis * r.Kvol * r.Ft90d);
}

}  // namespace timberfw
