/*
 * Works out the single stability ratios of a member at one point from the factors that earlier
 * steps left in the record. Each public check first settles whether it applies and answers 0 if
 * not, then hands a demand, a factor and an area or modulus to the shared quotient, which also
 * divides by the design resistance. The earlier steps must therefore have filled the buckling
 * switches, phi, slenderness and eccentricity values beforehand. The checks leave the ratio slots
 * to their caller and write nothing to the record but the flag bits for missing factors.
 */
#include "modules/steelru/calc/stability_ratios.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

// Stands in a factor's slot for "no value". It is compared exactly, so whoever fills the record
// has to store precisely -1.
constexpr double kStabilityNotAvailable = -1.0;
constexpr double kStabilityMefLimit = 20.0;
constexpr double kStabilityHighStrength = 5.3e8;  // Ry above 530 MPa
constexpr double kStabilityPiSquared = 9.869604401089358;
constexpr double kStabilityDeltaFloor = 0.01;
// An elastic-resistance check whose amplification 1/delta runs away: far beyond any limit.
constexpr double kStabilityRunawayRatio = 999.0;

// Element indices of EccentricityY/Z.
constexpr int kStabilityEccMef = 1;
constexpr int kStabilityEccMoment = 2;
constexpr int kStabilityEccEta = 3;
constexpr int kStabilityEccPhiE = 4;
constexpr int kStabilityEccLast = 5;  // c about y, phi_exy about z

constexpr int kStabilityRunningAreaIndex = 6;  // WebLimits[6]: Ar, the area of the checks
constexpr int kStabilityPhiBIndex = 4;          // LtbValues[4]: phi_b

// demand / (factor quantity) / R2; 0 for an absent demand, no value where it cannot be evaluated.
// The factor (phi, c) and the quantity (an area, a modulus) are each judged alone: the product of
// a small factor and a small section's quantity is no zero.
StabilityValue StabilityQuotient(const StabilityCase& c, double demand, double factor, double quantity)
{
    // The demand is judged before the divisors, so an absent force gives 0 even where the area or
    // the factor is unusable.
    if (std::fabs(demand) <= formulas::kAbsent) return 0.0;
    if (!formulas::IsDivisor(factor) || !formulas::IsDivisor(quantity) || !formulas::IsDivisor(c.resistance) ||
        !std::isfinite(c.resistance)) {
        return std::nullopt;
    }
    // A demand of 1e6 N with factor 0.5, area 0.01 m2 and resistance 2.4e8 Pa gives 1e6 / 0.5 /
    // 0.01 / 2.4e8 = 0.83.
    const double ratio = std::fabs(demand) / factor / quantity / c.resistance;
    if (!std::isfinite(ratio)) return std::nullopt;
    return ratio;
}

bool StabilityCompressed(const StabilityCase& c)
{
    // Compression is positive, so tension and a force within the tolerance both switch the
    // compression checks off.
    return c.in.n > formulas::kAbsent;
}

bool StabilityBucklingOn(const CODE_Result& r, int axis)
{
    return (axis == kStabilityAxisY ? r.BucklingOnY : r.BucklingOnZ) == 1;
}

const std::array<double, 6>& StabilityEccentricity(const CODE_Result& r, int axis)
{
    return axis == kStabilityAxisY ? r.EccentricityY : r.EccentricityZ;
}

bool StabilityEtaAvailable(const CODE_Result& r, int axis)
{
    return StabilityEccentricity(r, axis)[kStabilityEccEta] != kStabilityNotAvailable;
}

double StabilityRunningArea(const CODE_Result& r)
{
    return r.WebLimits[kStabilityRunningAreaIndex];
}

// The section families whose elastic-resistance check runs about the axis.
bool StabilityElasticShape(const StabilityCase& c, int axis)
{
    const int family = c.result.SectionFamily;
    // About y, shape code 59 passes whatever its family; about z the family alone decides.
    if (axis == kStabilityAxisY) return formulas::IsOneOf(family, {3, 6, 7, 18}) || c.in.shape == 59;
    return formulas::IsOneOf(family, {8, 19});
}

// Wn = I/d with d the fibre that the design moment of the axis compresses.
double StabilityNetModulus(const StabilitySection& s, int axis, double moment)
{
    const bool y = axis == kStabilityAxisY;
    const double i = y ? s.iy : s.iz;
    // The caller passes only moments beyond the tolerance, so the two thresholds merely tell the
    // sign: a positive moment takes d19 or d16, a negative one d18 or d17.
    const double d = y ? (moment >= formulas::kAbsent ? s.d19 : s.d18) : (moment > -formulas::kAbsent ? s.d16 : s.d17);
    // a fibre distance is a length: its sign never turns the modulus round
    const double distance = std::fabs(d);
    // A missing fibre distance gives modulus 0, which the caller turns into "no value" instead of
    // dividing by it.
    return distance > formulas::kZeroDivisor ? i / distance : 0.0;
}

}  // namespace

StabilityValue BucklingRatio(const StabilityCase& c)
{
    const CODE_Result& r = c.result;
    // One axis with buckling on is enough; the smaller phi of both axes then counts, even if it
    // belongs to the axis that is off.
    if (!StabilityCompressed(c) || !(StabilityBucklingOn(r, kStabilityAxisY) || StabilityBucklingOn(r, kStabilityAxisZ))) return 0.0;
    const double phi = std::min(r.PhiY, r.PhiZ);
    return StabilityQuotient(c, c.in.n, phi, StabilityRunningArea(r));
}

// Needs no compression, unlike the other checks here, and takes the moment's size, so the sign of
// My does not matter.
StabilityValue LtbRatio(const StabilityCase& c)
{
    const CODE_Result& r = c.result;
    if (!c.in.lateralBuckling || (r.Flags & kFlagNoLateralBuckling) != 0) return 0.0;
    return StabilityQuotient(c, c.in.my, r.LtbValues[kStabilityPhiBIndex], r.ModulusY);
}

StabilityValue EccentricRatio(const StabilityCase& c, int axis)
{
    CODE_Result& r = c.result;
    if (!StabilityCompressed(c) || !StabilityBucklingOn(r, axis)) return 0.0;
    const std::array<double, 6>& e = StabilityEccentricity(r, axis);
    // A missing factor is no fault: the flag records it and the ratio stays 0, so the other checks
    // of the point still count. An m_ef of 25 ends here, one of exactly 20 goes on.
    if (!StabilityEtaAvailable(r, axis) || e[kStabilityEccMef] > kStabilityMefLimit) {
        r.Flags |= kFlagEccentricFactorMissing;
        return 0.0;
    }
    return StabilityQuotient(c, c.in.n, e[kStabilityEccPhiE], StabilityRunningArea(r));
}

StabilityValue ElasticStabilityRatio(const StabilityCase& c, int axis)
{
    CODE_Result& r = c.result;
    const std::array<double, 6>& e = StabilityEccentricity(r, axis);
    // The comparisons with Ry and m_ef are written as negations so that a value that is no number
    // counts as "does not apply".
    if (!StabilityCompressed(c) || !(r.Ry > kStabilityHighStrength) || !StabilityBucklingOn(r, axis) ||
        !(e[kStabilityEccMef] <= kStabilityMefLimit) || !StabilityElasticShape(c, axis)) {
        return 0.0;
    }
    const StabilitySection& s = c.in.section;
    const double lambda = axis == kStabilityAxisY ? r.LambdaY : r.LambdaZ;
    const double euler = kStabilityPiSquared * r.Elasticity * s.area;
    if (!(euler > formulas::kZeroDivisor)) return std::nullopt;
    // Share of the Euler force still unused. With N = 2e6 N, lambda = 60, E = 2.06e11 Pa and A =
    // 0.01 m2 the quotient is 7.2e9 / 2.03e10 = 0.35, so delta is 0.65 and the bending stress
    // grows by 1/0.65.
    const double delta = 1.0 - c.in.n * lambda * lambda / euler;
    // Also catches a negative delta, where N exceeds the Euler force. The result is a real ratio
    // and no fault, so it can govern the point.
    if (delta <= kStabilityDeltaFloor) {
        r.Flags |= kFlagEccentricFactorMissing;
        return kStabilityRunawayRatio;
    }
    const double moment = e[kStabilityEccMoment];
    const double netArea = s.area * c.in.netAreaFactor;
    if (!(netArea > formulas::kZeroDivisor)) return std::nullopt;
    double bending = 0.0;
    // Without a moment the modulus is not asked for, so a missing fibre distance does no harm.
    if (std::fabs(moment) > formulas::kAbsent) {
        const double modulus = StabilityNetModulus(s, axis, moment);
        if (!(modulus > formulas::kZeroDivisor)) return std::nullopt;
        bending = std::fabs(moment) / (delta * modulus);
    }
    const double stress = std::fabs(c.in.n / netArea - bending);
    // The stress already contains its area and modulus, so factor and quantity are 1 and only the
    // resistance divides.
    return StabilityQuotient(c, stress, 1.0, 1.0);
}

StabilityValue OutOfPlaneRatio(const StabilityCase& c, int axis)
{
    CODE_Result& r = c.result;
    const StabilitySection& s = c.in.section;
    const bool y = axis == kStabilityAxisY;
    const int other = y ? kStabilityAxisZ : kStabilityAxisY;
    // Requires the other axis to have the smaller inertia, while the reduced check requires it of
    // the bending axis. For one axis at most one of the two applies, and with equal inertias
    // neither does.
    const bool weakOther = y ? s.iz < s.iy : s.iy < s.iz;
    if (!StabilityCompressed(c) || !StabilityBucklingOn(r, other) || !weakOther || !StabilityEtaAvailable(r, axis)) return 0.0;
    // Read from the y record for both axes, because the same element of the z record holds
    // phi_exy.
    const double factorC = r.EccentricityY[kStabilityEccLast];
    if (factorC == kStabilityNotAvailable) {
        r.Flags |= kFlagOutOfPlaneFactorMissing;
        return 0.0;
    }
    const double phi = y ? r.PhiZ : r.PhiY;
    // Divides by the gross area, whereas the other area-based quotients here use Ar.
    return StabilityQuotient(c, c.in.n, factorC * phi, s.area);
}

StabilityValue OutOfPlaneReducedRatio(const StabilityCase& c, int axis)
{
    const CODE_Result& r = c.result;
    const StabilitySection& s = c.in.section;
    const bool y = axis == kStabilityAxisY;
    const int other = y ? kStabilityAxisZ : kStabilityAxisY;
    const bool weakAxis = y ? s.iy < s.iz : s.iz < s.iy;
    const bool slenderOther = y ? r.LambdaZ > r.LambdaY : r.LambdaY > r.LambdaZ;
    // Phi, the buckling switch and eta all belong to the other axis, which must be strictly more
    // slender: for y, iy < iz and LambdaZ > LambdaY.
    if (!StabilityCompressed(c) || !StabilityBucklingOn(r, other) || !weakAxis || !slenderOther || !StabilityEtaAvailable(r, other)) {
        return 0.0;
    }
    const double phi = y ? r.PhiZ : r.PhiY;
    return StabilityQuotient(c, c.in.n, phi, StabilityRunningArea(r));
}

StabilityValue BiaxialRatio(const StabilityCase& c)
{
    const CODE_Result& r = c.result;
    const bool anyAxis = StabilityBucklingOn(r, kStabilityAxisY) || StabilityBucklingOn(r, kStabilityAxisZ);
    // A missing c rules the check out although the division uses phi_exy; no flag is set for it
    // here.
    if (!StabilityCompressed(c) || !anyAxis || r.EccentricityY[kStabilityEccLast] == kStabilityNotAvailable) return 0.0;
    return StabilityQuotient(c, c.in.n, r.EccentricityZ[kStabilityEccLast], StabilityRunningArea(r));
}

}  // namespace steelru
