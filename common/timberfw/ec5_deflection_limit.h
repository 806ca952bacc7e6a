// What switches a deflection or displacement check on in a member definition, and its limit:
// shared by the engine, the definition object and the results lines.
#pragma once

#include <optional>

#include "common/timberfw/ec5_input_limits.h"
#include "platform/com/types.h"

namespace timberfw {

// Bits of the definition's DeflFlagsY and DeflFlagsZ.
inline constexpr SHORT kDeflFinalBit = 0x1;
inline constexpr SHORT kDeflDisplacementBit = 0x2;  // X for DeflFlagsY, Y for DeflFlagsZ
inline constexpr SHORT kDeflInstantBit = 0x4;

// Whether a check is switched on in the definition's flags.
inline bool DeflectionAsked(SHORT flags, SHORT bit) { return (flags & bit) != 0; }

// The limit L / n of a check switched on. A check switched on whose divisor n or member length is
// not a positive quantity (at or below the zero tolerance, or beyond a physical magnitude) has
// none: it cannot be evaluated and never passes. A check switched off has none either; the two
// are told apart by DeflectionAsked.
inline std::optional<double> DeflectionLimit(bool switchedOn, double n, double memberLength)
{
    if (!switchedOn || !IsPositiveQuantity(n) || !IsPositiveQuantity(memberLength)) return std::nullopt;
    return memberLength / n;
}

}  // namespace timberfw
