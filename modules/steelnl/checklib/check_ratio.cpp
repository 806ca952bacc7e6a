/*
 * Divides demands by resistances with a defined answer where the divisor is zero, negative or NaN;
 * the three functions differ in that answer and in whether the sign is kept.
 */
#include "modules/steelnl/checklib/check_ratio.h"

#include <cmath>
#include <limits>

namespace nenlib {
namespace {

constexpr float kSmallestDivisor = 1e-12f;

}  // namespace

float DemandRatio(float demand, float resistance)
{
    const float magnitude = std::fabs(demand);
    if (magnitude == 0.0f) return 0.0f;
    // The negated test also catches a NaN resistance.
    if (!(resistance > kSmallestDivisor)) return kUnevaluableRatio;
    const float ratio = magnitude / resistance;
    return std::isfinite(ratio) ? ratio : kUnevaluableRatio;
}

float QuotientOrInfinity(float numerator, float divisor)
{
    if (divisor > kSmallestDivisor) return numerator / divisor;
    return numerator == 0.0f ? 0.0f : std::numeric_limits<float>::infinity();
}

float GuardedRatio(float numerator, float divisor)
{
    const float magnitude = std::fabs(numerator);
    if (magnitude == 0.0f) return 0.0f;
    // Without a smallest divisor, a tiny positive one can still give infinity.
    return divisor > 0.0f ? magnitude / divisor : kUnboundedQuotient;
}

}  // namespace nenlib
