// The member definition's curved-beam lists as the timber checks read them: each place by name,
// and a list shorter than the place read giving the caller's fallback there.
#pragma once

#include <cstddef>
#include <vector>

#include "hostapi/memb_definition.h"

namespace timberfw {

enum CurveIntIndex : std::size_t { kCurveDoVerify = 0, kCurveType = 1 };
enum CurveValueIndex : std::size_t {
    kCurveAngle = 0,
    kCurveRayon = 1,
    kCurveHap = 2,
    kCurveLamThick = 3,
    kCurveKvol = 4,
    kCurveSystemCoeff = 5,
};

template <class T>
T ElementOr(const std::vector<T>& values, std::size_t index, T fallback)
{
    return index < values.size() ? values[index] : fallback;
}

inline LONG CurveInt(const MEMB_Definition& definition, CurveIntIndex index, LONG fallback = 0)
{
    return ElementOr(definition.CodeData.CurveInts, index, fallback);
}

inline double CurveValue(const MEMB_Definition& definition, CurveValueIndex index, double fallback = 0.0)
{
    return ElementOr(definition.CodeData.CurveValues, index, fallback);
}

}  // namespace timberfw
