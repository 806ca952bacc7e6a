// The lengths of a member as the check uses them, for the check and for every text that shows
// them: a negative length -f stands for f times the reference length, and a buckling length is
// the magnitude of its coefficient times that length. Host units (m).
#pragma once

#include <cmath>

#include "hostapi/memb_definition.h"

// Axis 0 is y, 1 is z.
inline double CheckedSystemLength(const MEMB_CodeCalcData& member, int axis)
{
    return SystemLength(axis == 0 ? member.LengthY : member.LengthZ, member.ReferenceLength);
}

inline double CheckedBucklingLength(const MEMB_CodeCalcData& member, int axis)
{
    return std::fabs(axis == 0 ? member.BucklingCoefY : member.BucklingCoefZ) * CheckedSystemLength(member, axis);
}
