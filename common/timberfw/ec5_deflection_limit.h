// What switches a deflection or displacement check on in a member definition, and its limit:
// shared by the engine, the definition object and the results lines.
#pragma once

#include <optional>

#include "common/timbercommon/match_sign.h"
#include "platform/com/types.h"

namespace timberfw {

// Bits of the definition's DeflFlagsY and DeflFlagsZ.
inline constexpr SHORT kDeflFinalBit = 0x1;
inline constexpr SHORT kDeflDisplacementBit = 0x2;  // X for DeflFlagsY, Y for DeflFlagsZ
inline constexpr SHORT kDeflInstantBit = 0x4;

// The limit L / n of a check. A check switched on with a divisor n not above 0 or a member
// length not above the zero tolerance has none: it is not checked, never passed against an
// infinite limit or a division by zero. A positive limit that still vanishes (an absurd n) is
// returned; its ratio is guarded where it is formed.
inline std::optional<double> DeflectionLimit(bool switchedOn, double n, double memberLength)
{
    if (!switchedOn || !(n > 0.0) || !(memberLength > timbercommon::kZeroTolerance)) return std::nullopt;
    return memberLength / n;
}

}  // namespace timberfw
