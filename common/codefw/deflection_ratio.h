// The deflection ratio a member calculation reports: each deflection value over the limit L/n
// of the subject it pairs with, the one of largest magnitude with its sign; and the ratio of one
// deflection check as the results object reports it.
#pragma once

#include <array>
#include <optional>

#include "common/codefw/definition_record.h"

namespace codefw {

struct DeflectionSlots;

using DeflectionValues = std::array<double, kSubjectCount>;

// Walks the values in order; a value whose subject's limit is off gives nothing, and a later
// ratio replaces the kept one only when its magnitude is larger; each ratio is
// DeflectionCheckRatio's, so a deflection of 0 gives 0 whatever its limit. 0.0 when no limit is
// on; none when a nonzero value's limit cannot be formed (no member length, a divisor not above 0,
// or a record without divisors) or a ratio is not finite (a value that is not a number, an
// overflow).
std::optional<double> MaxDeflectionRatio(double memberLength, const DeflectionValues& values,
                                         const ConstRecordParts& record, const DeflectionSlots& slots);

// One check's ratio u / (L / n), with the sign of u: 0.0 for u = 0; none when u is not finite,
// or for u other than 0 when the divisor L / n cannot be formed (L, n or L / n at or below 1e-12,
// or not finite) or the ratio overflows.
std::optional<double> DeflectionCheckRatio(double memberLength, double value, double limit);

}  // namespace codefw
