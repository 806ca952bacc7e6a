#include "common/timbercommon/stability_factors.h"

#include <algorithm>
#include <cmath>

namespace timbercommon {

namespace {

constexpr double kLamRelFullStrength = 0.75;
constexpr double kLamRelInelastic = 1.4;

}  // namespace

ColumnBuckling ColumnBucklingFactor(double lambdaRel, double betaC, double start, bool active)
{
    const double k = 0.5 * (1.0 + betaC * (lambdaRel - start) + lambdaRel * lambdaRel);
    const double kc = 1.0 / (k + std::sqrt(std::max(0.0, k * k - lambdaRel * lambdaRel)));
    return {k, (!active || kc > 1.0) ? 1.0 : kc};
}

double KcritOf(double lambdaRelM)
{
    if (lambdaRelM <= kLamRelFullStrength) return 1.0;
    if (lambdaRelM <= kLamRelInelastic) return 1.56 - 0.75 * lambdaRelM;
    return 1.0 / (lambdaRelM * lambdaRelM);
}

}  // namespace timbercommon
