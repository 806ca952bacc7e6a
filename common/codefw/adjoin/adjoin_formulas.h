// The formulas a module's factor from adjoining members is built on: the stiffness coefficient
// of an adjoining beam by the condition of its far end, that of an adjoining column, and the
// ratio a fixed end stands for and the largest computed ratio.
#pragma once

#include <limits>
#include <span>

#include "common/codefw/adjoin/adjoin_constants.h"
#include "platform/com/types.h"

namespace codefw {

// Stiffness coefficient of a beam whose far end has the code, in a braced and a sway frame.
struct RestraintRow {
    SHORT code;
    double braced;
    double sway;
};

struct AdjoinFormulas {
    std::span<const RestraintRow> restraint;
    double otherRestraint = 1.0;  // a code not listed
    double columnFactor = 4.0;    // an adjoining column as 4EI/L
    double fixedRatio = kChartFixedRatio;  // end stiffness ratio of a fixed end
    double ratioCap = std::numeric_limits<double>::infinity();  // a computed ratio above is cut
};

// Far-end codes of the walk of an adjoining member.
inline constexpr SHORT kFarEndFree = 0;
inline constexpr SHORT kFarEndPinned = 1;
inline constexpr SHORT kFarEndFixed = 2;
inline constexpr SHORT kFarEndBySway = 4;

// The chart formulas: 3EI/L for a pinned far end, 4EI/L for a fixed one, 6EI/L or 2EI/L for
// one that follows the frame's sway; ratios read on the charts up to 1000.
extern const AdjoinFormulas kChartFormulas;

double RestraintFactor(const AdjoinFormulas& formulas, SHORT code, bool sway);

}  // namespace codefw
