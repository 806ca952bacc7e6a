#include "host/objects/segment_moments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {

namespace {
// A moment at or below this magnitude (N*m) is no moment.
constexpr double kNoMoment = 1e-6;

std::array<double, 5> FiveMoments(const SegmentValues& s)
{
    return {s.startMoment, s.quarterMoment, s.midMoment, s.threeQuarterMoment, s.endMoment};
}
}  // namespace

double LargestMoment(const SegmentValues& segment) { return std::ranges::max(FiveMoments(segment)); }

double SmallestMoment(const SegmentValues& segment) { return std::ranges::min(FiveMoments(segment)); }

double EndMomentRatio(const SegmentValues& segment)
{
    const double start = segment.startMoment;
    const double end = segment.endMoment;
    const bool startLarger = std::fabs(start) >= std::fabs(end);
    const double larger = startLarger ? start : end;
    const double smaller = startLarger ? end : start;
    if (!(std::fabs(larger) > kNoMoment)) return 1.0;
    return smaller / larger;
}

}  // namespace host
