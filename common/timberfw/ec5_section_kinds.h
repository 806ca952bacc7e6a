// The host section kinds the timber checks tell apart. Every other kind is checked as a general
// section: framework B refuses no section kind.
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

constexpr bool IsRoundSection(LONG kind) { return IsKindOf(kRoundSectionKinds, kind); }
constexpr bool IsRectangularSection(LONG kind) { return IsKindOf(kRectangularSectionKinds, kind); }

}  // namespace timberfw
