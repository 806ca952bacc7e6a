/*
 * Evaluates the shape factor eta by first choosing a region from m and lambdaBar, then building
 * knots of rho bound and eta value that Bands hands to BandValue. Several knot values are
 * themselves linear in m and lambdaBar, so they are worked out afresh on each call. The order of
 * the region tests matters, because later formulas rely on the earlier returns.
 */
#include "modules/steelru/formulas/eta_sets.h"

#include "modules/steelru/formulas/numeric.h"

namespace steelru::formulas {
namespace {

constexpr double kSlenderBound = 5.0;
constexpr double kSmallEccentricity = 5.0;
constexpr double kLargeEccentricity = 20.0;

double Bands(std::initializer_list<Knot> knots, double rho)
{
    // The span only borrows the list, which lives until the call ends, so it must not be stored.
    return BandValue(std::span<const Knot>(knots.begin(), knots.size()), rho);
}

}  // namespace

double EtaSetI(double m, double lambdaBar, double rho)
{
    if (lambdaBar > kSlenderBound) return Bands({{0.25, 1.2}, {0.5, 1.25}, {1.0, 1.3}}, rho);
    if (m > kLargeEccentricity) return 1.0;
    if (m > kSmallEccentricity) {
        return Bands({{0.25, 1.2}, {0.5, 1.25}, {1.0, 1.4 - 0.02 * lambdaBar}}, rho);
    }
    // These formulas meet their neighbours: at lambdaBar = 5 they give 1.2, 1.25 and 1.3 for any
    // m, and at m = 5 the values of the branch above. Change a coefficient only together with its
    // neighbour, or eta jumps.
    const double eta1 = (1.45 - 0.05 * m) - 0.01 * (5.0 - m) * lambdaBar;
    const double eta2 = (1.75 - 0.1 * m) - 0.02 * (5.0 - m) * lambdaBar;
    const double eta3 = (1.9 - 0.1 * m) - 0.02 * (6.0 - m) * lambdaBar;
    return Bands({{0.25, eta1}, {0.5, eta2}, {1.0, eta3}}, rho);
}

double EtaSetT(double m, double lambdaBar, double rho, double moment, double startValue)
{
    const bool small = lambdaBar <= kSlenderBound && m <= kSmallEccentricity;
    // A moment within kAbsent of zero is treated as positive.
    if (moment < -kAbsent) {
        if (!small) return startValue;
        const double etaA = (1.25 - 0.05 * m) + 0.01 * (5.0 - m) * lambdaBar;
        const double etaB = (1.5 - 0.1 * m) + 0.02 * (5.0 - m) * lambdaBar;
        // above rho = 1 the value of rho = 1 is held, so that eta does not jump there
        return Bands({{0.5, etaA}, {1.0, etaB}}, rho);
    }
    if (m > kLargeEccentricity) return startValue;
    if (m > kSmallEccentricity) return Bands({{0.5, 1.65}, {1.0, 2.4}}, rho);
    const double low = 1.45 + 0.04 * m;
    const double mid = 1.8 + 0.12 * m;
    // Here m is at most 5, so not small means lambdaBar above 5, where the knots stop at rho = 1.
    if (!small) return Bands({{0.5, low}, {1.0, mid}}, rho);
    // For m = 2 and lambdaBar = 3 this is 2.8, and the knot at rho = 2 gets 3.8.
    const double high = 2.0 + 0.25 * m + 0.1 * lambdaBar;
    return Bands({{0.5, low}, {1.0, mid}, {1.5, high}, {2.0, high + 1.0}}, rho);
}

double EtaSetC(double m, double lambdaBar, double rho)
{
    if (lambdaBar > kSlenderBound || m > kSmallEccentricity) return 1.0;
    // All three values become 1.0 at m = 5 and at lambdaBar = 5, joining the early return without
    // a step.
    const double etaD = (0.75 + 0.05 * m) + 0.01 * (5.0 - m) * lambdaBar;
    const double etaE = (0.5 + 0.1 * m) + 0.02 * (5.0 - m) * lambdaBar;
    const double etaC = (0.25 + 0.15 * m) + 0.03 * (5.0 - m) * lambdaBar;
    return Bands({{0.25, etaD}, {0.5, etaE}, {1.0, etaC}}, rho);
}

double EtaSetR(double m, double lambdaBar, double rho)
{
    if (m > kLargeEccentricity) return 1.8;
    if (m > kSmallEccentricity) return Bands({{0.5, 1.4}, {1.0, 1.6}, {2.0, 1.8}}, rho);
    if (lambdaBar > kSlenderBound) {
        return Bands({{0.5, 1.4}, {1.0, 1.35 + 0.05 * m}, {2.0, 1.3 + 0.1 * m}}, rho);
    }
    // At lambdaBar = 5 the reduction is 0.25 - 0.05·m, which gives the knots of the slender branch
    // above.
    const double reduction = 0.01 * (5.0 - m) * lambdaBar;
    return Bands({{0.5, 1.4}, {1.0, 1.6 - reduction}, {2.0, 1.8 - 2.0 * reduction}}, rho);
}

double EtaSetS(double m, double lambdaBar)
{
    if (lambdaBar > kSlenderBound || m > kSmallEccentricity) return 1.1;
    return (1.35 - 0.05 * m) - 0.01 * (5.0 - m) * lambdaBar;
}

}  // namespace steelru::formulas
