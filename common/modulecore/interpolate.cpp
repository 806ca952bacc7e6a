#include "common/modulecore/interpolate.h"

#include <cmath>

namespace modulecore {
namespace {

// Points closer than this read as one point.
constexpr double kSamePoint = 1e-12;

}  // namespace

double Interpolate(double y1, double y2, double x1, double x2, double x)
{
    const double width = x2 - x1;
    if (std::fabs(width) <= kSamePoint) return y1;
    if (y1 < y2) return y1 + (x - x1) * (y2 - y1) / width;
    return y2 + (x2 - x) * (y1 - y2) / width;
}

}  // namespace modulecore
