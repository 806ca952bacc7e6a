/*
 * Checks bending, and axial force with bending, where limited plastic strains enter through the
 * factors c and the exponent n. Bending about one axis compares the moment with c1 times the
 * smaller modulus times R1, c1 depending on the mean shear stress. The interaction turns each
 * stress into a dimensionless term and leaves the sums and the choice of corner to the functions
 * the elastic check uses too.
 */
#include <algorithm>
#include <cmath>

#include "modules/steelru/calc/strength_checks.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {

namespace {

using formulas::IsDivisor;
using formulas::kAbsent;

// Mean shear stress (times Rs) up to which c1 = c.
constexpr double kPlasticShearFull = 0.5;

// c1 = 1.05·beta·c of bending with shear; a = 0.7 for I sections bent about y.
double PlasticShearReducedFactor(double c, double t, double a)
{
    // t = tau/Rs must stay below 1, which the caller ensures by stopping at 0.9. With a = 0.7 and
    // t = 0.8, beta = sqrt(0.36 / 0.552) = 0.808 and c1 = 0.848·c.
    const double beta = std::sqrt((1.0 - t * t) / (1.0 - a * t * t));
    return 1.05 * beta * c;
}

// stress / (c·R1); a stress without a factor to divide it gives false.
bool PlasticRelativeStress(double stress, double c, double r1, double* term)
{
    *term = 0.0;
    if (std::fabs(stress) <= kAbsent) return true;
    if (!IsDivisor(c)) return false;
    *term = stress / (c * r1);
    return true;
}

}  // namespace

StrengthOutcome PlasticBendingCheck(const StrengthInput& in, int axis, double* c1)
{
    const bool aboutY = axis == 1;
    const double c = aboutY ? in.plastic.cY : in.plastic.cZ;
    // Bending about y goes with the shear force Qz and bending about z with Qy, so the axis
    // letters cross here.
    const double tau = std::fabs(aboutY ? in.stresses.tauZMean : in.stresses.tauYMean);
    const double rs = in.material.Rs;
    // Past the limit the outcome is ratio 0 without a fault and *c1 stays unwritten; an absent
    // moment further down gives the same outcome with *c1 set.
    if (tau > kPlasticShearLimit * rs) return {};
    const bool iSection = in.section.group == 1 || in.section.group == 9;
    const double a = aboutY && iSection ? 0.7 : 0.0;
    *c1 = tau <= kPlasticShearFull * rs ? c : PlasticShearReducedFactor(c, tau / rs, a);

    const double moment = std::fabs(aboutY ? in.forces.My : in.forces.Mz);
    const StrengthSection& s = in.section;
    const double w = aboutY ? std::min(s.modulusY1, s.modulusY2) : std::min(s.modulusZ1, s.modulusZ2);
    if (moment <= kAbsent) return {};
    if (!IsDivisor(w) || !IsDivisor(*c1)) return {0.0, StrengthFault::SectionValue};
    return {moment / (*c1 * w * DesignStrengthR1(in.material)), StrengthFault::None};
}

StrengthOutcome PlasticInteractionCheck(const StrengthInput& in, CornerRatio* corner)
{
    const double r1 = DesignStrengthR1(in.material);
    double s0 = 0.0;
    if (!AxialStress(in, &s0)) return {0.0, StrengthFault::SectionValue};
    const double e = s0 / r1;
    // The power is taken of the magnitude, as a negative base with a fractional n gives NaN, and
    // the sign is put back after it: e = -0.25 with n = 1.5 gives d = -0.125.
    const double power = std::pow(std::fabs(e), in.plastic.n);
    const double d = e >= kAbsent ? power : -power;

    const StrengthStresses& s = in.stresses;
    const double cy = in.plastic.cY;
    const double cz = in.plastic.cZ;
    double by1 = 0.0, by2 = 0.0, bz1 = 0.0, bz2 = 0.0;
    // The stresses are divided before the corners are summed, since cY and cZ may differ and the
    // axial term is already a power of a ratio; the governing sum is thus the final ratio.
    const bool usable =
        PlasticRelativeStress(s.sigmaY1, cy, r1, &by1) && PlasticRelativeStress(s.sigmaY2, cy, r1, &by2) &&
        PlasticRelativeStress(s.sigmaZ1, cz, r1, &bz1) && PlasticRelativeStress(s.sigmaZ2, cz, r1, &bz2);
    if (!usable) return {0.0, StrengthFault::SectionValue};
    const int shape = in.section.shapeCode;
    const int family = in.section.family;
    const int flangeFibre = in.section.flangeFibre;
    const auto sums = CornerSums(d, by1, by2, bz1, bz2, shape, family, flangeFibre);
    *corner = GoverningCorner(sums, shape, family, flangeFibre);
    return {corner->ratio, StrengthFault::None};
}

}  // namespace steelru
