// The point lists of a member definition as the host stores them: four lists of internal
// (bracing) points, counted 1..4 by the host; list n is index n - 1. The conventions that go
// with them (the closing entry, the flag word) are in modulecore/point_lists.h.
#pragma once

#include <array>
#include <vector>

namespace hostapi {

inline constexpr int kPointListCount = 4;

// One entry of a point list: an internal point and the value of the interval ending there, or,
// as the last entry, position -1.0 and the value of the interval after the last point.
struct PointPair {
    double position = -1.0;
    double value = -1.0;

    bool operator==(const PointPair&) const = default;
};

using PointList = std::vector<PointPair>;
using PointLists = std::array<PointList, kPointListCount>;

}  // namespace hostapi
