/*
 * Computes the factor c of the out-of-plane check, and the moment and the combined phi that go
 * with it. OutOfPlaneFactorC picks the formula by the size of m: the small range needs alpha and
 * beta from OutOfPlaneAlphaBeta, the large one the ratio phiZ/phiB, and the middle one blends the
 * two. A failed divisor or root travels up as an empty optional.
 */
#include "modules/steelru/formulas/out_of_plane_factor.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/formulas/numeric.h"

namespace steelru::formulas {
namespace {

constexpr double kOutOfPlaneSlenderness = 3.14;

// phi of formula (9) at lambdaBar = 3.14, with k = Ry/E.
double PhiC(double ryOverE)
{
    const double k = ryOverE;
    // For k = 0.001 this is 1.457 - 1.0792 + 0.2166 = 0.5944.
    return 1.47 - 13.0 * k - (0.371 - 27.3 * k) * kOutOfPlaneSlenderness +
           (0.0275 - 5.53 * k) * kOutOfPlaneSlenderness * kOutOfPlaneSlenderness;
}

std::optional<double> RootPhiCOverPhiZ(const OutOfPlaneInput& in)
{
    if (in.phiZ <= kZeroDivisor) return std::nullopt;
    const double q = PhiC(in.ryOverE) / in.phiZ;
    if (q < 0.0) return std::nullopt;
    return std::sqrt(q);
}

std::optional<double> SlenderBeta(const OutOfPlaneInput& in)
{
    // Up to and with the limit phiZ is not read, so a zero phiZ still gives beta = 1.
    if (in.lambdaBarY <= kOutOfPlaneSlenderness) return 1.0;
    return RootPhiCOverPhiZ(in);
}

std::optional<AlphaBeta> UnequalFlangeAlphaBeta(const OutOfPlaneInput& in, double m)
{
    const FlangePair& f = in.flanges;
    const double i1 = FlangeSecondMoment(f.b1, f.t1);
    const double i2 = FlangeSecondMoment(f.b2, f.t2);
    const bool secondOuter = f.d19 > f.d18;
    // ia belongs to the flange on the farther fibre; equal distances take flange 1.
    const double ia = secondOuter ? i2 : i1;
    const double ib = secondOuter ? i1 : i2;
    if (ib <= kZeroDivisor) return std::nullopt;
    const double ratio = ia / ib;
    // The two branches meet at m = 1, where 0.35 - 0.05 = 0.3.
    const double alpha = m > 1.0 ? 1.0 - (0.35 - 0.05 * m) * ratio : 1.0 - 0.3 * ratio;
    if (in.lambdaBarY <= kOutOfPlaneSlenderness || ratio < 0.5) return AlphaBeta{alpha, 1.0};
    const std::optional<double> root = RootPhiCOverPhiZ(in);
    if (!root) return std::nullopt;
    // beta falls linearly from 1 at ratio 0.5 to the full root at ratio 1: a root of 0.8 at ratio
    // 0.75 gives 1 - 0.2 · 0.5 = 0.9.
    return AlphaBeta{alpha, 1.0 - (1.0 - *root) * (2.0 * ratio - 1.0)};
}

std::optional<double> SmallEccentricityC(const OutOfPlaneInput& in, double m)
{
    const std::optional<AlphaBeta> ab = OutOfPlaneAlphaBeta(in, m);
    if (!ab) return std::nullopt;
    const double divisor = 1.0 + ab->alpha * m;
    if (divisor <= kZeroDivisor) return std::nullopt;
    return ab->beta / divisor;
}

std::optional<double> LargeEccentricityC(const OutOfPlaneInput& in, double m)
{
    if (in.phiB <= kZeroDivisor) return std::nullopt;
    const double divisor = 1.0 + m * in.phiZ / in.phiB;
    if (divisor <= kZeroDivisor) return std::nullopt;
    return 1.0 / divisor;
}

}  // namespace

std::optional<AlphaBeta> OutOfPlaneAlphaBeta(const OutOfPlaneInput& in, double m)
{
    const FlangePair& f = in.flanges;
    // Equal distances count as narrow only under a negative My. With identical flanges both routes
    // agree, since a ratio of 1 gives the same alpha and beta in UnequalFlangeAlphaBeta.
    const bool compressedNarrow =
        (in.my > kAbsent && f.d19 > f.d18) || (in.my < -kAbsent && f.d19 <= f.d18);
    if (in.pairedWalls || compressedNarrow) {
        const double alpha = in.pairedWalls ? (m > 1.0 ? 0.55 + 0.05 * m : 0.6)
                                            : (m > 1.0 ? 0.65 + 0.05 * m : 0.7);
        const std::optional<double> beta = SlenderBeta(in);
        if (!beta) return std::nullopt;
        return AlphaBeta{alpha, *beta};
    }
    return UnequalFlangeAlphaBeta(in, m);
}

std::optional<double> OutOfPlaneFactorC(const OutOfPlaneInput& in)
{
    std::optional<double> c;
    if (in.m <= 5.0) {
        c = SmallEccentricityC(in, in.m);
    } else if (in.m > 10.0) {
        c = LargeEccentricityC(in, in.m);
    } else {
        // The ends are taken at m = 5 and m = 10, not at in.m, and both must exist. The weights
        // run from 1 and 0 to 0 and 1; m = 7.5 takes half of each.
        const std::optional<double> c5 = SmallEccentricityC(in, 5.0);
        const std::optional<double> c10 = LargeEccentricityC(in, 10.0);
        if (c5 && c10) c = (2.0 - 0.2 * in.m) * *c5 + (0.2 * in.m - 1.0) * *c10;
    }
    if (!c || *c <= kZeroDivisor) return std::nullopt;
    return c;
}

double OutOfPlaneMoment(double ma, double mb)
{
    // The sign of the chosen moment is kept: ma = 10 with mb = -30 gives -15, where
    // OutOfPlaneMomentMagnitude gives 15.
    return 0.5 * std::fabs(mb) > std::fabs(ma) ? 0.5 * mb : ma;
}

double OutOfPlaneMomentMagnitude(double ma, double mb)
{
    return std::max(std::fabs(ma), 0.5 * std::fabs(mb));
}

std::optional<double> PhiExy(double phiE, double c)
{
    if (c <= 0.0) return std::nullopt;
    // The weights add up to 1, so c = 1 returns phiE unchanged.
    return phiE * (0.6 * std::pow(c, 0.333) + 0.4 * std::pow(c, 0.25));
}

}  // namespace steelru::formulas
