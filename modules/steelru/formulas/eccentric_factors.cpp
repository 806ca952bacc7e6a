/*
 * Supplies the inputs of an eccentric-compression check: design moment, relative eccentricity,
 * biaxial increase, m_ef and phi_e. EndMomentMef sends the larger end moment through
 * RelativeEccentricity, scales it by eta and reads the m_ef tables with the result; PhiE takes an
 * m_ef and reads phi_e. An axial force or modulus too small to divide by yields an empty optional,
 * to be tested before use. The functions keep no state between calls.
 */
#include "modules/steelru/formulas/eccentric_factors.h"

#include <cmath>

#include "modules/steelru/formulas/eccentric_tables.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru::formulas {
namespace {

constexpr int kBiaxialStressState = 7;
constexpr double kBiaxialIncrease = 1.25;

double Larger(const double (&pair)[2])
{
    return LargerMoment(pair[0], pair[1]);
}

// Code 3: the moment between the largest moment M2 and M1, by slenderness and eccentricity.
std::optional<double> DeflectionPointMoment(const DesignMomentInput& in)
{
    double m1 = Larger(in.pairCode2And3);
    const double m2 = Larger(in.pairCode0And4);
    const double half = 0.5 * std::fabs(m2);
    if (std::fabs(m1) < half) m1 = half;
    if (!IsDivisor(std::fabs(in.axialForce)) || !IsDivisor(in.modulus)) return std::nullopt;
    const double mm = in.area * m2 / (std::fabs(in.axialForce) * in.modulus);
    // Runs from m2 at lambdaBar 0 to m1 at 4: m2 = 100, m1 = 60 and lambdaBar 2 give 80.
    const double b = m2 - (m2 - m1) * in.lambdaBar / 4.0;
    const double base = in.lambdaBar < 4.0 ? b : m1;
    // Above mm = 3 the moment moves from base towards m2 and reaches it at mm = 20: base 80, m2
    // 100 and mm 11.5 give 90.
    double m = mm <= 3.0 ? base : base + (mm - 3.0) * (m2 - base) / 17.0;
    // The floor is needed again here, since opposite signs can cancel: m2 = 100, m1 = -80 and
    // lambdaBar 3 give b = -35, raised to 50.
    if (std::fabs(m) < half) m = half;
    return m;
}

}  // namespace

std::optional<double> RelativeEccentricity(double area, double moment, double axialForce,
                                           double modulus)
{
    // |N| and W each judged alone: their product for a small force and section is no zero.
    if (!IsDivisor(std::fabs(axialForce)) || !IsDivisor(modulus)) return std::nullopt;
    return area * std::fabs(moment) / (std::fabs(axialForce) * modulus);
}

std::optional<double> DesignMoment(const DesignMomentInput& in)
{
    switch (in.code) {
    case 0:
    case 4: return Larger(in.pairCode0And4);
    case 1: return Larger(in.pairCode1);
    case 2: return Larger(in.pairCode2And3);
    case 3: return DeflectionPointMoment(in);
    default: return 0.0;
    }
}

double BiaxialIncreaseY(int stressState, int family, int shape, double iy, double iz)
{
    // Both comparisons of iy and iz are strict and opposed, so at most one axis is raised, and
    // neither when they are equal.
    const bool raised = stressState == kBiaxialStressState && iz > iy &&
                        (IsOneOf(family, {3, 6, 7, 18, 20}) || shape == 59);
    return raised ? kBiaxialIncrease : 1.0;
}

double BiaxialIncreaseZ(int stressState, int family, double iy, double iz)
{
    const bool raised = stressState == kBiaxialStressState && iy > iz && IsOneOf(family, {8, 19});
    return raised ? kBiaxialIncrease : 1.0;
}

std::optional<double> EndMomentMef(double lambdaBar, double ma, double mb, double area,
                                   double eta, double modulus, double axialForce)
{
    double r = 0.0;
    double mmax = 0.0;
    // The moment of larger magnitude is the divisor, which keeps r within [-1, 1].
    if (std::fabs(mb) > std::fabs(ma)) {
        r = ma / mb;
        mmax = std::fabs(mb);
    } else if (std::fabs(ma) > kZeroDivisor) {
        r = mb / ma;
        mmax = std::fabs(ma);
    }
    const std::optional<double> m = RelativeEccentricity(area, mmax, axialForce, modulus);
    if (!m) return std::nullopt;
    const double u = eta * *m;
    const auto table = [&](double key) { return MefTable(lambdaBar, u, key); };
    // The keys match the bounds in MefTable, so each picks its own table. Ma = 100 and Mb = -25
    // give r = -0.25, halfway between the tables of -0.5 and 0.
    if (r <= -0.5) return Interpolate(table(-1.0), table(-0.5), -1.0, -0.5, r);
    if (r <= 0.0) return Interpolate(table(-0.5), table(0.0), -0.5, 0.0, r);
    if (r <= 0.5) return Interpolate(table(0.0), table(0.5), 0.0, 0.5, r);
    return table(0.5);
}

double PhiE(double lambdaBar, double mef, double phiAxis)
{
    const double phiE = PhiETable(lambdaBar, mef) / 1000.0;
    return phiE > phiAxis ? phiAxis : phiE;
}

}  // namespace steelru::formulas
