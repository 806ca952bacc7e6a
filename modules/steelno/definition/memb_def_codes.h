// The code domains of steelno's definition: the values each coded field may hold.
#pragma once

#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

// Buckling types 0..13 and the host's unmapped type 1000.
inline bool IsKnownBuckType(SHORT type)
{
    return (type >= 0 && type <= 13) || type == kUnknownBuckType;
}
// Load types 0..4 (4: end moments with a transverse load).
inline bool IsKnownLoadType(SHORT type)
{
    return type >= 0 && type <= 4;
}
inline bool IsKnownLoadLevel(SHORT level)
{
    return level >= 0 && level <= 4;
}
inline bool IsKnownFlangeType(SHORT type)
{
    return type >= 0 && type <= 5;
}

// True when every coded field of the NS parameters lies within its domain.
inline bool HasKnownCodes(const NS_MembParams& p)
{
    return IsKnownBuckType(p.SuppCondY) && IsKnownBuckType(p.SuppCondZ) && IsKnownLoadType(p.LoadY) &&
           IsKnownLoadType(p.LoadZ) && IsKnownLoadLevel(p.LoadLevel) && IsKnownFlangeType(p.UppFlange) &&
           IsKnownFlangeType(p.LowFlange);
}

inline bool HasKnownCodes(const MembDefRecord& record)
{
    return HasKnownCodes(record.params);
}

}  // namespace steelno
