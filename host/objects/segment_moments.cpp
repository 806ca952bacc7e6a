#include "host/objects/segment_moments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>

namespace host {

namespace {
// A moment at or below this magnitude (N*m) is no moment.
constexpr double kNoMoment = 1e-6;

// The places of the five moments along the segment, in their order.
constexpr std::array<double, 5> kMomentPlaces = {0.0, 0.25, 0.5, 0.75, 1.0};

std::array<double, 5> FiveMoments(const SegmentValues& s)
{
    return {s.startMoment, s.quarterMoment, s.midMoment, s.threeQuarterMoment, s.endMoment};
}

// A linear diagram takes its extremes at the ends of the stretch or at a held place within it.
template <class Better>
double ExtremeBetween(const SegmentValues& segment, double from, double to, Better better)
{
    double extreme = MomentAlong(segment, from);
    const double atEnd = MomentAlong(segment, to);
    if (better(atEnd, extreme)) extreme = atEnd;
    const std::array<double, 5> held = FiveMoments(segment);
    for (std::size_t i = 0; i < held.size(); ++i)
        if (kMomentPlaces[i] > from && kMomentPlaces[i] < to && better(held[i], extreme)) extreme = held[i];
    return extreme;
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

double MomentAlong(const SegmentValues& segment, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const std::array<double, 5> held = FiveMoments(segment);
    std::size_t i = 1;
    while (i + 1 < kMomentPlaces.size() && t > kMomentPlaces[i]) ++i;
    const double share = (t - kMomentPlaces[i - 1]) / (kMomentPlaces[i] - kMomentPlaces[i - 1]);
    return held[i - 1] + (held[i] - held[i - 1]) * share;
}

double LargestMomentBetween(const SegmentValues& segment, double from, double to)
{
    return ExtremeBetween(segment, from, to, std::greater<double>());
}

double SmallestMomentBetween(const SegmentValues& segment, double from, double to)
{
    return ExtremeBetween(segment, from, to, std::less<double>());
}

}  // namespace host
