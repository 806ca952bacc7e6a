// The bending moments along a segment as the host derives them from the five it holds (start,
// quarter, mid-length, three quarters, end): linear between them.
#pragma once

#include "host/objects/member_model.h"

namespace host {

// The moment at t, a fraction of the segment (0 its start, 1 its end; clamped to 0..1).
double MomentAlong(const SegmentValues& segment, double t);

// The algebraically largest and smallest moment between the fractions from and to of the segment.
double LargestMomentBetween(const SegmentValues& segment, double from, double to);
double SmallestMomentBetween(const SegmentValues& segment, double from, double to);

}  // namespace host
