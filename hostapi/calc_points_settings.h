// The calculation-points part of a calculation configuration, the same in every framework:
// seven on-off settings (host longs 5 to 11), whether point positions are absolute (host long
// 12), and the host's list of point positions. A plain value type.
#pragma once

#include <array>
#include <vector>

#include "platform/com/types.h"

namespace hostapi {

struct CalcPointsSettings {
    std::array<LONG, 7> options{};
    LONG absolutePositions = 0;  // 0 relative, 1 absolute point positions
    std::vector<double> positions;

    // Zeroes the eight longs; the point list stays.
    void Clear()
    {
        options.fill(0);
        absolutePositions = 0;
    }

    bool operator==(const CalcPointsSettings&) const = default;
};

}  // namespace hostapi
