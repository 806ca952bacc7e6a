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

// Between the five moments the diagram is linear. The moment at t, a fraction of the segment (0
// its start, 1 its end; clamped to 0..1).
double MomentAlong(const SegmentValues& segment, double t);

// The algebraically largest and smallest moment between the fractions from and to of the segment.
double LargestMomentBetween(const SegmentValues& segment, double from, double to);
double SmallestMomentBetween(const SegmentValues& segment, double from, double to);

}  // namespace host
