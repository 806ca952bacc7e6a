/*
 * Turns deflection values into ratios to their limits L / n and keeps the one of largest
 * magnitude, sign included. One switched-on check whose ratio cannot be formed empties the whole
 * result, so a maximum over only the remaining checks is not returned.
 */
#include "common/codefw/deflection_ratio.h"

#include <cmath>
#include <cstddef>

#include "common/codefw/driver_hooks.h"

namespace codefw {
namespace {

bool IsFormedLength(double value) { return std::isfinite(value) && value > 1e-12; }

}  // namespace

std::optional<double> MaxDeflectionRatio(double memberLength, const DeflectionValues& values,
                                         const ConstRecordParts& record, const DeflectionSlots& slots)
{
    if (!record.limitOn) return 0.0;
    double kept = 0.0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const int subject = slots.subjectOfValue[k];
        if (subject < 1 || subject > kSubjectCount) return std::nullopt;
        const auto s = static_cast<std::size_t>(subject - 1);
        if ((*record.limitOn)[s] == 0) continue;
        if (!record.limitValue) return std::nullopt;
        const std::optional<double> ratio = DeflectionCheckRatio(memberLength, values[k], (*record.limitValue)[s]);
        if (!ratio) return std::nullopt;
        // The comparison is strict, so the first of equal magnitudes stays: 0.5 then -0.8 keeps
        // -0.8, and a later 0.8 does not replace it.
        if (std::fabs(kept) < std::fabs(*ratio)) kept = *ratio;
    }
    return kept;
}

std::optional<double> DeflectionCheckRatio(double memberLength, double value, double limit)
{
    if (!std::isfinite(value)) return std::nullopt;
    // Zero deflection is answered before the lengths are tested, so it needs no usable member
    // length or limit.
    if (value == 0.0) return 0.0;
    if (!IsFormedLength(memberLength) || !IsFormedLength(limit)) return std::nullopt;
    // The allowed deflection: 6.0 m with n = 300 gives 0.02, so a value of -0.01 has the ratio
    // -0.5.
    const double divisor = memberLength / limit;
    if (!IsFormedLength(divisor)) return std::nullopt;
    const double ratio = value / divisor;
    if (!std::isfinite(ratio)) return std::nullopt;
    return ratio;
}

}  // namespace codefw
