// A section value along a member tapered symmetrically about mid-span: linear from the end section
// to the mid-span section, mirrored about mid-span, so x and 1 - x give the same value.
#pragma once

#include <algorithm>

namespace timbercommon {

// The value at relative position x (0 to 1) between the ends' value and the one at mid-span.
inline double TaperedValue(double ends, double midSpan, double x)
{
    return ends + (midSpan - ends) * 2.0 * std::min(x, 1.0 - x);
}

}  // namespace timbercommon
