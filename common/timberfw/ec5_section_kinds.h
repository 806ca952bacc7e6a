// The host section kinds the timber checks tell apart. Every other kind of the host's range is
// checked as a general section; a kind outside that range is no section the check can read.
#pragma once

#include <cstddef>

#include "platform/com/types.h"

namespace timberfw {

inline constexpr LONG kRoundSectionKinds[] = {54, 56, 60};
inline constexpr LONG kRectangularSectionKinds[] = {31, 35, 42, 43, 44, 50, 53};
inline constexpr LONG kTwoPartSectionKind = 44;  // two rectangular parts with a gap

template <std::size_t N>
constexpr bool IsKindOf(const LONG (&kinds)[N], LONG kind)
{
    for (LONG listed : kinds)
        if (listed == kind) return true;
    return false;
}

inline constexpr LONG kFirstHostShape = 1;
inline constexpr LONG kLastHostShape = 103;

constexpr bool IsHostShape(LONG kind) { return kind >= kFirstHostShape && kind <= kLastHostShape; }
constexpr bool IsRoundSection(LONG kind) { return IsKindOf(kRoundSectionKinds, kind); }
constexpr bool IsRectangularSection(LONG kind) { return IsKindOf(kRectangularSectionKinds, kind); }

}  // namespace timberfw
