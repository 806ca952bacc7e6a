// The BS classification of the plates of a section: plate ratios by shape and axis, the stress
// ratios r1 and r2, and the class limits by shape and force case, into the record (FlangeRatio,
// WebRatio, Element3Ratio the second flange or the combined legs; LimitExtra1, LimitExtra2 hold
// r1 and r2). ClassifySection (bs_steps.h) runs them for the point.
#pragma once

#include <initializer_list>
#include <span>

#include "modules/steeluk/calc/bs_point.h"

namespace steeluk {

// Shape codes first..last.
struct ShapeSpan {
    SHORT first = 0;
    SHORT last = -1;
};

bool IsShapeIn(SHORT shape, std::span<const ShapeSpan> spans);
inline bool IsShapeIn(SHORT shape, std::initializer_list<ShapeSpan> spans)
{
    return IsShapeIn(shape, std::span<const ShapeSpan>(spans.begin(), spans.size()));
}

// 1 when ratio <= limit1, 2 when <= limit2, 3 when <= limit3, else 4 (also for a ratio that is
// no number).
SHORT ClassOf(double ratio, double limit1, double limit2, double limit3);

// Force cases the limits tell apart.
inline constexpr SHORT kCaseBendingY = 1;
inline constexpr SHORT kCaseBendingZ = 2;
inline constexpr SHORT kCaseCompression = 4;

// The welded I with unequal flanges.
inline constexpr SHORT kUnequalFlangesShape = 48;

// Axes of the plate ratios: bending about y or about z.
inline constexpr int kAxisY = 1;
inline constexpr int kAxisZ = 2;

// Shapes whose plates are those of a box or a rectangular hollow section.
bool IsBoxShape(SHORT shape);

// The plate ratios of the shape for bending about the axis; a shape without a rule has none (0,
// and FlangeRatio as the reset left it). Refuses the point when a thickness a ratio divides by,
// or a ratio, is not above 0.
void PlateRatios(BsPoint& p, int axis);

// r1 and r2 of the shape from N, the web ratio and py (r1 bounded to 1.0 and -0.999 beyond -1);
// a shape without a rule keeps them. Refuses the point when the area r2 divides by is not above 0.
void StressRatios(BsPoint& p);

// The three flange and three web limits for the force case; every limit below 1e-6 ends as
// 1e-7, so that any positive ratio exceeds a class that does not exist for the plate.
void ClassLimits(BsPoint& p, SHORT forceCase);

}  // namespace steeluk
