// The class of one plate part from its width-to-thickness ratio and the stresses at its edges.
#include <algorithm>
#include <cmath>

#include "modules/steelno/calc/ns_classification.h"
#include "modules/steelno/calc/ns_classification_steps.h"

namespace steelno {
namespace {

// Outstand limits 10, 11 and 23 epsilon of rolled sections, 9, 10 and 21 of welded ones.
struct OutstandLimitSet {
    double first;
    double second;
    double third;
};

constexpr OutstandLimitSet kRolledOutstandLimits{10.0, 11.0, 23.0};
constexpr OutstandLimitSet kWeldedOutstandLimits{9.0, 10.0, 21.0};

double OutstandKsigmaTipGoverns(double psi)
{
    return 0.57 - 0.21 * psi + 0.07 * psi * psi;
}

// A ratio of magnitude above 1 is taken inverted, so that psi stays within -1..1.
double WithinUnitRatio(double psi)
{
    return std::abs(psi) > 1.0 ? 1.0 / psi : psi;
}

}  // namespace

SHORT ClassByLimits(double ratio, double limit1, double limit2, double limit3)
{
    if (ratio > limit3) return 4;
    if (ratio > limit2) return 3;
    if (ratio > limit1) return 2;
    return 1;
}

bool HasWeldedOutstands(SHORT shape)
{
    constexpr SHORT kWelded[] = {30, 47, 48, 49, 50, 55};
    return std::find(std::begin(kWelded), std::end(kWelded), shape) != std::end(kWelded);
}

SHORT InternalPartClass(double sigma1, double sigma2, double epsilon, double ratio)
{
    if (!(sigma1 > 0.0) && !(sigma2 > 0.0)) return 1;
    double alpha = 1.0;
    double psi = 1.0;
    if (sigma1 > 0.0 && sigma2 > 0.0) {
        psi = sigma1 / sigma2;
        if (psi > 1.0) psi = 1.0 / psi;
    } else if (sigma1 > 0.0) {
        alpha = sigma1 / (std::abs(sigma2) + sigma1);
        psi = sigma2 / sigma1;
    } else {
        alpha = sigma2 / (std::abs(sigma1) + sigma2);
        psi = sigma1 / sigma2;
    }
    const double limit1 = alpha > 0.5 ? 396.0 * epsilon / (13.0 * alpha - 1.0) : 36.0 * epsilon / alpha;
    const double limit2 = alpha > 0.5 ? 456.0 * epsilon / (13.0 * alpha - 1.0) : 41.5 * epsilon / alpha;
    const double limit3 = psi > -1.0 ? 42.0 * epsilon / (0.67 + 0.33 * psi)
                                     : 62.0 * epsilon * (1.0 - psi) * std::sqrt(std::abs(psi));
    return ClassByLimits(ratio, limit1, limit2, limit3);
}

SHORT OutstandPartClass(double sigmaTip, double sigmaRoot, double epsilon, double ratio, bool welded)
{
    if (!(sigmaTip > 0.0) && !(sigmaRoot > 0.0)) return 1;
    double f = 1.0;
    double kSigma = 0.0;
    if (sigmaTip > 0.0 && sigmaRoot > 0.0) {
        const double psi = std::min(sigmaTip, sigmaRoot) / std::max(sigmaTip, sigmaRoot);
        kSigma = sigmaRoot >= sigmaTip ? 0.578 / (psi + 0.34) : OutstandKsigmaTipGoverns(psi);
    } else if (sigmaTip > 0.0) {
        // The tip compressed, the root in tension.
        f = sigmaTip / (std::abs(sigmaRoot) + sigmaTip);
        kSigma = OutstandKsigmaTipGoverns(WithinUnitRatio(sigmaRoot / sigmaTip));
    } else {
        // The root compressed, the tip in tension.
        const double a = sigmaRoot / (std::abs(sigmaTip) + sigmaRoot);
        f = a * std::sqrt(a);
        const double psi = WithinUnitRatio(sigmaTip / sigmaRoot);
        kSigma = 1.7 - 5.0 * psi + 17.1 * psi * psi;
    }
    const OutstandLimitSet& k = welded ? kWeldedOutstandLimits : kRolledOutstandLimits;
    return ClassByLimits(ratio, k.first * epsilon / f, k.second * epsilon / f, k.third * epsilon * std::sqrt(kSigma));
}

}  // namespace steelno
