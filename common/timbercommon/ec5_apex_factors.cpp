// The apex factors kl and kp, their coefficients k1 to k7 as rows of data.
#include "common/timbercommon/ec5_apex_factors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "common/timbercommon/match_sign.h"

namespace timbercommon {

namespace {

// c0 + c1 x + c2 x^2 of one coefficient k over the slope.
using SlopePolynomial = std::array<double, 3>;

// Row i is the coefficient of rho^i.
constexpr SlopePolynomial kBendingRows[] = {
    {1.0, 1.4, 5.4},    // k1
    {0.35, -8.0, 0.0},  // k2
    {0.6, 8.3, -7.8},   // k3
    {0.0, 0.0, 6.0},    // k4
};
constexpr SlopePolynomial kTensionRows[] = {
    {0.0, 0.2, 0.0},    // k5
    {0.25, -1.5, 2.6},  // k6
    {0.0, 2.1, -4.0},   // k7
};

constexpr double kApexRightAngle = 90.0;
constexpr double kApexAngleLimit = 89.999;

// The lamination ratio r_in / t below which the curvature reduces the bending strength.
constexpr double kKrRatioLimit = 240.0;
constexpr double kKrBase = 0.76;
constexpr double kKrPerRatio = 0.001;

constexpr double kKdisPitchedCambered = 1.7;
constexpr double kKdisOther = 1.4;

double Evaluate(const SlopePolynomial& c, double x) { return c[0] + x * (c[1] + x * c[2]); }

// Sum over i of k_i(slope) rho^i, by Horner's rule from the highest power.
double ApexFactor(std::span<const SlopePolynomial> rows, double slope, double rho)
{
    double sum = 0.0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) sum = sum * rho + Evaluate(*row, slope);
    return sum;
}

}  // namespace

double ApexBendingFactor(double slope, double rho) { return ApexFactor(kBendingRows, slope, rho); }
double ApexTensionFactor(double slope, double rho) { return ApexFactor(kTensionRows, slope, rho); }

double ApexAngleDegrees(double degrees)
{
    const double angle = std::max(degrees, 0.0);
    return angle >= kApexRightAngle ? kApexAngleLimit : angle;
}

double ApexDepthRatio(int kind, double rin, double hap)
{
    const double r = rin + 0.5 * hap;
    if (kind == kApexDoubleTapered || std::fabs(r) < kZeroTolerance) return 0.0;
    return hap / r;
}

double ApexCurvatureFactor(int kind, double rin, double t)
{
    if (kind == kApexDoubleTapered) return 1.0;
    // No lamination thickness to divide by: no reduction for the curvature.
    if (t <= kZeroTolerance) return 1.0;
    const double ratio = rin / t;
    return ratio < kKrRatioLimit ? kKrBase + kKrPerRatio * ratio : 1.0;
}

double ApexDistributionFactor(int kind) { return kind == kApexPitchedCambered ? kKdisPitchedCambered : kKdisOther; }

}  // namespace timbercommon
