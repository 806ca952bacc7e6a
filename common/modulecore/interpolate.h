// Straight-line interpolation between two tabulated points, as the design charts and the
// checks' coefficient tables read them.
#pragma once

namespace modulecore {

// The value at x on the line through (x1, y1) and (x2, y2), computed from the lower of the two
// values; y1 when x1 and x2 coincide (within 1e-12).
double Interpolate(double y1, double y2, double x1, double x2, double x);

}  // namespace modulecore
