#include "modules/steelru/calc/stability_ratios.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

using formulas::kAbsent;
using formulas::kZeroDivisor;

constexpr double kStabilityNotAvailable = -1.0;
constexpr double kStabilityMefLimit = 20.0;
constexpr double kStabilityHighStrength = 5.3e8;  // Ry above 530 MPa
constexpr double kStabilityPiSquared = 9.869604401089358;
constexpr double kStabilityDeltaFloor = 0.01;
// An elastic-resistance check whose amplification 1/delta runs away: far beyond any limit.
constexpr double kStabilityRunawayRatio = 999.0;

// Element indices of EccentricityY/Z.
constexpr int kEccM = 0;
constexpr int kEccMef = 1;
constexpr int kEccMoment = 2;
constexpr int kEccEta = 3;
constexpr int kEccPhiE = 4;
constexpr int kEccLast = 5;  // c about y, phi_exy about z

constexpr int kStabilityRunningAreaIndex = 6;  // WebLimits[6]: Ar, the area of the checks
constexpr int kStabilityPhiBIndex = 4;          // LtbValues[4]: phi_b

// demand / divisor / R2; 0 for an absent demand, no value where it cannot be evaluated.
StabilityValue StabilityQuotient(const StabilityCase& c, double demand, double divisor)
{
    if (std::fabs(demand) <= kAbsent) return 0.0;
    if (!(divisor > kZeroDivisor) || !(c.resistance > kZeroDivisor) || !std::isfinite(c.resistance)) {
        return std::nullopt;
    }
    const double ratio = std::fabs(demand) / divisor / c.resistance;
    if (!std::isfinite(ratio)) return std::nullopt;
    return ratio;
}

bool Compressed(const StabilityCase& c)
{
    return c.in.n > kAbsent;
}

bool BucklingOn(const CODE_Result& r, int axis)
{
    return (axis == kStabilityAxisY ? r.BucklingOnY : r.BucklingOnZ) == 1;
}

const std::array<double, 6>& Eccentricity(const CODE_Result& r, int axis)
{
    return axis == kStabilityAxisY ? r.EccentricityY : r.EccentricityZ;
}

bool EtaAvailable(const CODE_Result& r, int axis)
{
    return Eccentricity(r, axis)[kEccEta] != kStabilityNotAvailable;
}

double RunningArea(const CODE_Result& r)
{
    return r.WebLimits[kStabilityRunningAreaIndex];
}

// The section families whose elastic-resistance check runs about the axis.
bool ElasticCheckShape(const StabilityCase& c, int axis)
{
    const int family = c.result.SectionFamily;
    if (axis == kStabilityAxisY) return formulas::IsOneOf(family, {3, 6, 7, 18}) || c.in.shape == 59;
    return formulas::IsOneOf(family, {8, 19});
}

// Wn = I/d with d the fibre that the design moment of the axis compresses.
double NetModulus(const StabilitySection& s, int axis, double moment)
{
    const bool y = axis == kStabilityAxisY;
    const double i = y ? s.iy : s.iz;
    const double d = y ? (moment >= kAbsent ? s.d19 : s.d18) : (moment > -kAbsent ? s.d16 : s.d17);
    // a fibre distance is a length: its sign never turns the modulus round
    const double distance = std::fabs(d);
    return distance > kZeroDivisor ? i / distance : 0.0;
}

}  // namespace

StabilityValue BucklingRatio(const StabilityCase& c)
{
    const CODE_Result& r = c.result;
    if (!Compressed(c) || !(BucklingOn(r, kStabilityAxisY) || BucklingOn(r, kStabilityAxisZ))) return 0.0;
    const double phi = std::min(r.PhiY, r.PhiZ);
    return StabilityQuotient(c, c.in.n, phi * RunningArea(r));
}

StabilityValue LtbRatio(const StabilityCase& c)
{
    const CODE_Result& r = c.result;
    if (!c.in.lateralBuckling || (r.Flags & kFlagNoLateralBuckling) != 0) return 0.0;
    return StabilityQuotient(c, c.in.my, r.LtbValues[kStabilityPhiBIndex] * r.ModulusY);
}

StabilityValue EccentricRatio(const StabilityCase& c, int axis)
{
    CODE_Result& r = c.result;
    if (!Compressed(c) || !BucklingOn(r, axis)) return 0.0;
    const std::array<double, 6>& e = Eccentricity(r, axis);
    if (!EtaAvailable(r, axis) || e[kEccMef] > kStabilityMefLimit) {
        r.Flags |= kFlagEccentricFactorMissing;
        return 0.0;
    }
    return StabilityQuotient(c, c.in.n, e[kEccPhiE] * RunningArea(r));
}

StabilityValue ElasticStabilityRatio(const StabilityCase& c, int axis)
{
    CODE_Result& r = c.result;
    const std::array<double, 6>& e = Eccentricity(r, axis);
    if (!Compressed(c) || !(r.Ry > kStabilityHighStrength) || !BucklingOn(r, axis) ||
        !(e[kEccMef] <= kStabilityMefLimit) || !ElasticCheckShape(c, axis)) {
        return 0.0;
    }
    const StabilitySection& s = c.in.section;
    const double lambda = axis == kStabilityAxisY ? r.LambdaY : r.LambdaZ;
    const double euler = kStabilityPiSquared * r.Elasticity * s.area;
    if (!(euler > kZeroDivisor)) return std::nullopt;
    const double delta = 1.0 - c.in.n * lambda * lambda / euler;
    if (delta <= kStabilityDeltaFloor) {
        r.Flags |= kFlagEccentricFactorMissing;
        return kStabilityRunawayRatio;
    }
    const double moment = e[kEccMoment];
    const double netArea = s.area * c.in.netAreaFactor;
    if (!(netArea > kZeroDivisor)) return std::nullopt;
    double bending = 0.0;
    if (std::fabs(moment) > kAbsent) {
        const double modulus = NetModulus(s, axis, moment);
        if (!(modulus > kZeroDivisor)) return std::nullopt;
        bending = std::fabs(moment) / (delta * modulus);
    }
    const double stress = std::fabs(c.in.n / netArea - bending);
    return StabilityQuotient(c, stress, 1.0);
}

StabilityValue OutOfPlaneRatio(const StabilityCase& c, int axis)
{
    CODE_Result& r = c.result;
    const StabilitySection& s = c.in.section;
    const bool y = axis == kStabilityAxisY;
    const int other = y ? kStabilityAxisZ : kStabilityAxisY;
    const bool weakOther = y ? s.iz < s.iy : s.iy < s.iz;
    if (!Compressed(c) || !BucklingOn(r, other) || !weakOther || !EtaAvailable(r, axis)) return 0.0;
    const double factorC = r.EccentricityY[kEccLast];
    if (factorC == kStabilityNotAvailable) {
        r.Flags |= kFlagOutOfPlaneFactorMissing;
        return 0.0;
    }
    const double phi = y ? r.PhiZ : r.PhiY;
    return StabilityQuotient(c, c.in.n, factorC * phi * s.area);
}

StabilityValue OutOfPlaneReducedRatio(const StabilityCase& c, int axis)
{
    const CODE_Result& r = c.result;
    const StabilitySection& s = c.in.section;
    const bool y = axis == kStabilityAxisY;
    const int other = y ? kStabilityAxisZ : kStabilityAxisY;
    const bool weakAxis = y ? s.iy < s.iz : s.iz < s.iy;
    const bool slenderOther = y ? r.LambdaZ > r.LambdaY : r.LambdaY > r.LambdaZ;
    if (!Compressed(c) || !BucklingOn(r, other) || !weakAxis || !slenderOther || !EtaAvailable(r, other)) {
        return 0.0;
    }
    const double phi = y ? r.PhiZ : r.PhiY;
    return StabilityQuotient(c, c.in.n, RunningArea(r) * phi);
}

StabilityValue BiaxialRatio(const StabilityCase& c)
{
    const CODE_Result& r = c.result;
    const bool anyAxis = BucklingOn(r, kStabilityAxisY) || BucklingOn(r, kStabilityAxisZ);
    if (!Compressed(c) || !anyAxis || r.EccentricityY[kEccLast] == kStabilityNotAvailable) return 0.0;
    return StabilityQuotient(c, c.in.n, RunningArea(r) * r.EccentricityZ[kEccLast]);
}

}  // namespace steelru
