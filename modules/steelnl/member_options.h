// The bits of the member definition's Options: bit 0 allows plastic design, bit 1 is the
// geometry option (full warping restraint at both ends). No other bit has a meaning.
#pragma once

#include "hostapi/memb_definition.h"

inline constexpr SHORT kOptionPlasticDesign = 0x1;
inline constexpr SHORT kOptionGeometry = 0x2;

// Options with a bit outside the two known ones (-1 sets them all) is outside its code map.
inline bool KnownOptions(SHORT options)
{
    return (options & ~(kOptionPlasticDesign | kOptionGeometry)) == 0;
}
