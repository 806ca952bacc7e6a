// The apex factors kl and kp, their coefficients k1 to k7 as rows of data.
#include "common/timbercommon/ec5_apex_factors.h"

#include <array>
#include <span>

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

}  // namespace timbercommon
