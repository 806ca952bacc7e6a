// The code domains of woodpol's definition: the values each coded field may hold.
#pragma once

#include "modules/woodpol/definition/pn_memb_def.h"

namespace woodpol {

// Buckling types 0..8 (picture kind 0) and the user's coefficient 1000.
inline bool IsKnownPnBuckType(SHORT type)
{
    return (type >= 0 && type <= kBuckTypeFromPoints) || type == kUserCoefficientType;
}
// Load levels 0..2 (picture kind 3): compressed edge, centroid, tensioned edge.
inline bool IsKnownPnLoadLevel(SHORT level)
{
    return level >= 0 && level <= 2;
}
// Flange types 0..5 (picture kind 2).
inline bool IsKnownPnFlangeType(SHORT type)
{
    return type >= 0 && type <= kFlangeTypeFromPoints;
}
// Service classes 1..3.
inline bool IsKnownPnServiceClass(SHORT timbClass)
{
    return timbClass >= 1 && timbClass <= 3;
}
// Tapered-beam kinds 0 and 1.
inline bool IsKnownPnCurveType(SHORT type)
{
    return type == 0 || type == 1;
}

// True when every coded field of the record lies within its domain.
inline bool HasKnownCodes(const MembDefRecord& r)
{
    return IsKnownPnBuckType(r.SuppCondY) && IsKnownPnBuckType(r.SuppCondZ) && IsKnownPnLoadLevel(r.LoadLevel) &&
           IsKnownPnFlangeType(r.UppFlange) && IsKnownPnFlangeType(r.LowFlange) &&
           IsKnownPnServiceClass(r.TimbClass) && IsKnownPnCurveType(r.CurveType);
}

}  // namespace woodpol
