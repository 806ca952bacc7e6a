/*
 * Builds a tee's outline as a polygon in a buffer the caller owns. SectionOutline clears the count
 * and rejects what it cannot draw, then TeeOutlinePoints walks the contour, sending corners to
 * AddOutlinePoint and root fillets to AddOutlineArc. Points and count are the shared state: each
 * append depends on the last stored point, so the order of calls is the order of the contour.
 */
#include "modules/steelnl/checklib/section_outline.h"

#include <cmath>
#include <numbers>

namespace nenlib {
namespace {

constexpr float kSamePointSquared = 0.0001f;
constexpr double kAngleTolerance = 0.00001;
constexpr int kFilletChords = 7;

}  // namespace

void AddOutlinePoint(OutlinePoint* points, int16_t capacity, int16_t* count, float x, float y, float bulge)
{
    if (!points || !count || *count < 0) {
        return;
    }
    if (*count > 0) {
        OutlinePoint& previous = points[*count - 1];
        const float dx = x - previous.x;
        const float dy = y - previous.y;
        // This merging makes a welded tee work: with r = 0 the eight points of each fillet fall on
        // one corner and leave a single point.
        if (dx * dx + dy * dy < kSamePointSquared) {
            previous.bulge = bulge;
            return;
        }
    }
    if (*count < capacity) {
        points[(*count)++] = OutlinePoint{x, y, bulge};
    }
}

void AddOutlineArc(OutlinePoint* points, int16_t capacity, int16_t* count, float cx, float cy, float radius,
                   double start, double end, double step)
{
    if (step == 0.0) {
        return;
    }
    // the sweep in steps, and one more so that a rounding short of end still gives its point
    const int steps = static_cast<int>(std::ceil(std::fabs((end - start) / step))) + 1;
    for (int k = 0; k <= steps; ++k) {
        // Each angle is computed from k instead of being summed, so rounding does not build up
        // before the comparison with end.
        const double a = start + k * step;
        AddOutlinePoint(points, capacity, count, static_cast<float>(cx + radius * std::cos(a)),
                        static_cast<float>(cy + radius * std::sin(a)), 0.0f);
        if (std::fabs(a - end) < kAngleTolerance) {
            return;
        }
    }
}

void TeeOutlinePoints(const OutlineDimensions& dims, OutlinePoint* points, int16_t capacity, int16_t* count)
{
    constexpr double pi = std::numbers::pi;
    // The step is negative because the contour runs counterclockwise while the two concave fillets
    // are followed clockwise.
    const double step = -(pi / 2) / kFilletChords;
    const float d = dims.d, b = dims.b, t1 = dims.t1, t2 = dims.t2, r = dims.r;
    const float flangeTop = -d / 2 + t2;
    AddOutlinePoint(points, capacity, count, -b / 2, -d / 2, 0.0f);
    AddOutlinePoint(points, capacity, count, b / 2, -d / 2, 0.0f);
    AddOutlinePoint(points, capacity, count, b / 2, flangeTop, 0.0f);
    // Runs from the flange top at x = t1/2 + r to the web face at y = flangeTop + r, which gives 8
    // points for 7 chords.
    AddOutlineArc(points, capacity, count, t1 / 2 + r, flangeTop + r, r, 3 * pi / 2, pi, step);
    AddOutlinePoint(points, capacity, count, t1 / 2, d / 2, 0.0f);
    AddOutlinePoint(points, capacity, count, -t1 / 2, d / 2, 0.0f);
    AddOutlineArc(points, capacity, count, -t1 / 2 - r, flangeTop + r, r, 2 * pi, 3 * pi / 2, step);
    AddOutlinePoint(points, capacity, count, -b / 2, flangeTop, 0.0f);
}

int16_t SectionOutline(int16_t shape, int16_t orientation, const OutlineDimensions& dims, OutlinePoint* points,
                       int16_t capacity, int16_t* count, int16_t arcMode)
{
    if (!count) {
        return 0;
    }
    *count = 0;
    if (!points || shape != kOutlineTee || orientation != kOutlineAsGiven || arcMode != kArcAsChords) {
        return 0;
    }
    TeeOutlinePoints(dims, points, capacity, count);
    return 1;
}

}  // namespace nenlib
