/*
 * Computes the lateral-torsional buckling factor in a chain: LtbAlpha gives alpha, LtbPsi or
 * LtbPsiBraced turns it into psi, LtbPhi1 scales psi by the section and steel, and LtbPhiB limits
 * the result. A second group finds the flange width ratio up to which that check can be skipped,
 * from coefficients chosen by load, and a factor on it for plastic reserve. Inputs that cannot be
 * divided by give an empty optional, so each step's result must be tested before the next.
 */
#include "modules/steelru/formulas/ltb_factor.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/formulas/numeric.h"

namespace steelru::formulas {
namespace {

constexpr double kAlphaBound = 40.0;

// 2.25 + 0.07·alpha up to alpha = 40, then 3.6 + 0.04·alpha - 0.000035·alpha².
double BracedRow(double alpha)
{
    if (alpha <= kAlphaBound) return 2.25 + 0.07 * alpha;
    return 3.6 + 0.04 * alpha - 0.000035 * alpha * alpha;
}

double UnbracedRow(double alpha, int loadPosition, bool upper)
{
    // LtbPsi lets only positions 0, 1, 2 and 4 through, so the other case here means 0 or 4. In
    // both ranges load level 1 gives the larger psi.
    const bool nearMid = loadPosition == 1 || loadPosition == 2;
    if (alpha <= kAlphaBound) {
        return nearMid ? (upper ? 5.05 : 1.75) + 0.09 * alpha : (upper ? 3.8 : 1.6) + 0.08 * alpha;
    }
    const double a2 = alpha * alpha;
    return nearMid ? (upper ? 6.6 : 3.3) + 0.053 * alpha - 0.000045 * a2
                   : (upper ? 5.35 : 3.15) + 0.04 * alpha - 0.000027 * a2;
}

// The factor of a braced flange with one restraint point.
double SingleRestraintFactor(int loadPosition, int loadLevel)
{
    // Position 1 is tested first because its factor holds for every load level.
    if (loadPosition == 1) return 1.75;
    if (loadLevel == 1 && loadPosition == 2) return 1.6;
    if (loadLevel == 1) return 1.3;
    if (loadLevel == 0) return 1.14;
    return 1.0;
}

}  // namespace

FlangeWidthCoefficients SelectFlangeWidthCoefficients(int loadPosition, int stressState,
                                                       int loadLevel)
{
    if (loadPosition == 5 || stressState == 1) return {0.41, 0.73, 0.016};
    if (loadLevel == 0) return {0.35, 0.76, 0.02};
    return {0.57, 0.92, 0.02};
}

std::optional<double> FlangeWidthLimit(double bc, double tc, double h, double t1, double t2,
                                       double ryOverE, const FlangeWidthCoefficients& k)
{
    const double clearHeight = h - t1 - t2;
    if (!IsDivisor(bc) || !IsDivisor(tc) || !IsDivisor(clearHeight) || !IsDivisor(ryOverE)) {
        return std::nullopt;
    }
    const double bt = std::max(bc / tc, 15.0);
    const double r = bc / clearHeight;
    const double heightOverWidth = clearHeight / bc;
    // Outside these proportions the rule gives no limit, which must not be read as a limit of
    // zero.
    if (heightOverWidth < 1.0 || heightOverWidth >= 6.0 || bt > 35.0) return std::nullopt;
    // For bc = 200, tc = 10, clear height 400 and coefficients 0.35, 0.76, 0.02: 0.35 + 0.064 +
    // 0.5·0.36 = 0.594, which Ry/E = 0.0016 turns into 14.85.
    return (k.a0 + 0.0032 * bt + r * (k.a1 - k.a2 * bt)) / std::sqrt(ryOverE);
}

bool PlasticFlangeWidthShear(double tau, double rs)
{
    const double t = std::fabs(tau);
    return t > kAbsent && t <= 0.9 * rs;
}

double PlasticFlangeWidthFactor(double c, double tau, double rs)
{
    const double t = std::fabs(tau);
    // Passing this test also means rs > 0 and c > 1, so neither division below meets a zero.
    if (!PlasticFlangeWidthShear(tau, rs) || c <= 1.0) return 1.0;
    double c1 = c;
    const double ratio = t / rs;
    if (t > 0.5 * rs) {
        // Just above half of rs the root times 1.05 is still about 1.001, so the minimum holds c1
        // at c and the factor stays at 0.3 there.
        c1 = std::min(1.05 * std::sqrt((1.0 - ratio * ratio) / (1.0 - 0.7 * ratio * ratio)) * c, c);
    }
    return 1.0 - 0.7 * (c1 - 1.0) / (c - 1.0);
}

std::optional<double> LtbAlpha(const LtbAlphaInput& in)
{
    if (in.welded) {
        const double h1 = in.h - in.t1;
        // Each length judged alone: products of a small section's plates fall below any zero.
        if (!IsDivisor(h1) || !IsDivisor(in.b1) || !IsDivisor(in.t1)) return std::nullopt;
        const double q = in.lef * in.t1 / (h1 * in.b1);
        const double webOverFlange = in.tw / in.t1;
        // With lef = 6, t1 = 0.01, h1 = 0.5, b1 = 0.2 and tw = 0.005, q is 0.6 and alpha is
        // 2.88·1.156 = 3.33.
        return 8.0 * q * q * (1.0 + 0.5 * (h1 / in.b1) * webOverFlange * webOverFlange * webOverFlange);
    }
    if (!IsDivisor(in.iz) || !IsDivisor(in.h)) return std::nullopt;
    const double q = in.lef / in.h;
    return 1.54 * (in.torsion / in.iz) * q * q;
}

double LtbPsi(double alpha, int loadPosition, int loadLevel, bool braced, int restraintCount)
{
    const bool upper = loadLevel == 1;
    // Position 3 returns before bracing is looked at, so braced and restraintCount have no effect
    // on it.
    if (loadPosition == 3) {
        if (alpha > 28.0) return 0.05 * alpha + (upper ? 7.0 : 4.0);
        return upper ? 0.08 * alpha + 6.2 : 0.16 * alpha + 1.0;
    }
    // Any remaining position code lands here; a negative alpha counts as 0 to keep the root real.
    if (!IsOneOf(loadPosition, {0, 1, 2, 4})) return 1.42 * std::sqrt(std::max(alpha, 0.0));
    if (!braced) return UnbracedRow(alpha, loadPosition, upper);
    const double psi = BracedRow(alpha);
    return restraintCount == 1 ? psi * SingleRestraintFactor(loadPosition, loadLevel) : psi;
}

double LtbPsiBraced(double alpha)
{
    return BracedRow(alpha);
}

std::optional<double> LtbPhi1(double psi, double iz, double iy, double hh, double lef,
                              double e, double ry, bool channel)
{
    if (!IsDivisor(iy) || !IsDivisor(std::fabs(lef)) || !IsDivisor(ry)) return std::nullopt;
    const double q = hh / lef;
    const double phi1 = psi * (iz / iy) * q * q * e / ry;
    return channel ? 0.7 * phi1 : phi1;
}

double LtbPhiB(double phi1)
{
    // phi1 = 1.2 gives 0.932; from about 1.52 upwards the cap of 1.0 governs.
    const double phiB = phi1 <= 0.85 ? phi1 : 0.68 + 0.21 * phi1;
    // a psi turned negative by a very large alpha gives the floor, never a negative factor
    return std::clamp(phiB, 1e-6, 1.0);
}

}  // namespace steelru::formulas
