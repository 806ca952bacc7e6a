// What the host derives from the five moments it holds of a segment (start, quarter, mid-length,
// three quarters, end), for the forces data's segment slots.
#pragma once

#include "host/objects/member_model.h"

namespace host {

// The algebraically largest and smallest of the five moments.
double LargestMoment(const SegmentValues& segment);
double SmallestMoment(const SegmentValues& segment);

// The end-moment ratio psi: the end moment of smaller magnitude over the one of larger magnitude,
// signed, so 1 is a uniform moment and -1 equal end moments of opposite sign. With no moment at
// either end it is 1, the uniform moment, whose factors are the least favourable.
double EndMomentRatio(const SegmentValues& segment);

}  // namespace host
