/*
 * Computes the upper bound cmax of the out-of-plane factor c for two kinds of section. Both routes
 * reduce the section to delta and mu, add an eccentricity term and hand the pair to BoundFormula.
 * Each divisor is tested before it is used, and a failed test ends the calculation with no value.
 */
#include "modules/steelru/formulas/out_of_plane_bound.h"

#include <cmath>

#include "modules/steelru/formulas/numeric.h"

namespace steelru::formulas {
namespace {

// 2 / (1 + x + sqrt((1 - x)² + y)); no value when the divisor is not positive.
std::optional<double> BoundFormula(double x, double y)
{
    // The root is at least |1 - x|, so apart from rounding the divisor is at least 2 and the bound
    // at most 1: x = 0.5 with y = 0 gives 2 / (1.5 + 0.5) = 1.
    const double divisor = 1.0 + x + std::sqrt((1.0 - x) * (1.0 - x) + std::fabs(y));
    if (!IsDivisor(divisor)) return std::nullopt;
    return 2.0 / divisor;
}

}  // namespace

bool OutOfPlaneBoundApplies(double lambdaBarZ, int family)
{
    return lambdaBarZ >= 3.14 && IsOneOf(family, {2, 4, 5, 9, 10, 11, 14, 15, 17});
}

std::optional<double> CmaxDoublySymmetric(const CmaxInput& in)
{
    // Each factor of A h^2 and N^2 h^2 is judged on its own: the products of a small section's
    // quantities fall below any zero.
    if (!IsDivisor(in.area) || !IsDivisor(std::fabs(in.h)) || !IsDivisor(std::fabs(in.axialForce))) return std::nullopt;
    const double ah2 = in.area * in.h * in.h;
    const double mu = 2.0 + 0.156 * in.torsion * in.lambdaZ * in.lambdaZ / ah2;
    if (!IsDivisor(mu)) return std::nullopt;
    const double rho = (in.iy + in.iz) / ah2;
    const double delta = 4.0 * rho / mu;
    const double eccentricity = in.moment / (in.axialForce * in.h);
    return BoundFormula(delta, 16.0 * eccentricity * eccentricity / mu);
}

std::optional<double> CmaxMonosymmetric(const CmaxInput& in, const MonosymmetricFlanges& m)
{
    const FlangePair& f = m.flanges;
    // The flange whose fibre is nearer leads, and h1, i1 and b follow it; equal distances pick
    // flange 2.
    const bool firstIsFlange1 = f.d19 > f.d18;
    const double h1 = firstIsFlange1 ? f.d18 - f.t1 : f.d19 - f.t2;
    const double h2 = firstIsFlange1 ? f.d19 - f.t2 : f.d18 - f.t1;
    const double b = firstIsFlange1 ? f.b1 : f.b2;
    const double iFlange1 = FlangeSecondMoment(f.b1, f.t1);
    const double iFlange2 = FlangeSecondMoment(f.b2, f.t2);
    const double i1 = firstIsFlange1 ? iFlange1 : iFlange2;
    // A zero i2 makes n equal to 1 and leaves mu with its torsion term alone.
    const double i2 = m.tee ? 0.0 : (firstIsFlange1 ? iFlange2 : iFlange1);
    const double h = m.tee ? m.height - 0.5 * (firstIsFlange1 ? f.t1 : f.t2) : m.webHeight;
    if (!IsDivisor(in.iz) || !IsDivisor(in.area) || !IsDivisor(i1 + i2) || !IsDivisor(h)) return std::nullopt;
    const double ah2 = in.area * h * h;
    const double omega = (h1 * i1 - h2 * i2) / (in.iz * h);
    const double rho = (in.iy + in.iz) / ah2 + omega * omega;
    // Equal flanges that make up all of iz give 8·i·i / (2i)² = 2, the constant in the mu of
    // CmaxDoublySymmetric.
    const double mu = 8.0 * i1 * i2 / (in.iz * in.iz) + 0.156 * in.torsion * in.lambdaZ * in.lambdaZ / ah2;
    if (!IsDivisor(mu) || !IsDivisor(rho) || !IsDivisor(std::fabs(in.axialForce))) return std::nullopt;
    const double delta = 4.0 * rho / mu;
    const double n = i1 / (i1 + i2);
    const double bh = b / h;
    // Equal second moments give n = 0.5, so betaPrime is 0 and bFactor 1.
    const double betaPrime = (0.47 - 0.035 * bh * (1.0 + bh - 0.072 * bh * bh)) * (2.0 * n - 1.0);
    // The sign of e matters here: it shifts bFactor and offset, while CmaxDoublySymmetric only
    // squares its eccentricity.
    const double e = in.moment / in.axialForce;
    const double bFactor = 1.0 + 2.0 * betaPrime * e / (rho * h);
    const double offset = omega - e / h;
    return BoundFormula(delta * bFactor, 16.0 / mu * offset * offset);
}

}  // namespace steelru::formulas
