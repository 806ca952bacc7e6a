#include <cmath>

#include "modules/steelru/calc/strength_checks.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {

namespace {

using formulas::IsOneOf;

// Families whose shapes are angles, tees and channels with corners of their own.
bool CornersOpenFamily(int family)
{
    return IsOneOf(family, {7, 20, 3});
}

void CornersOfOpenFamily(double s0, double y1, double y2, double z1, double z2, int shape, std::array<double, 4>& c)
{
    if (IsOneOf(shape, {82, 83, 69, 70})) {
        c[1] = 0.0;
        c[0] = s0 + y1;
    } else if (IsOneOf(shape, {81, 68})) {
        c = {s0 + y1, s0 + z2, s0 + z1, s0 + y2};
    } else if (!IsOneOf(shape, {85, 86})) {
        c[2] = 0.0;
        c[3] = s0 + y2;
    }
}

}  // namespace

std::array<double, 4> CornerSums(double s0, double y1, double y2, double z1, double z2, int shape, int family)
{
    std::array<double, 4> c{s0 + y1 + z1, s0 + y1 + z2, s0 + y2 + z2, s0 + y2 + z1};
    // The adjustments apply in this order; a later one may override an earlier one.
    if (shape == 1 || shape == 3) c[0] = 0.0;
    if (shape == 5) c = {s0 + y1, s0 + z2, s0 + y2, s0 + z1};
    if (shape == 2 || shape == 4) {
        c[2] = 0.0;
        c[3] = s0 + y2;
    }
    if (CornersOpenFamily(family)) CornersOfOpenFamily(s0, y1, y2, z1, z2, shape, c);
    if (family == 6) {
        c[1] = 0.0;
        c[0] = s0 + y1;
    }
    return c;
}

CornerRatio GoverningCorner(const std::array<double, 4>& values, int shape, int family)
{
    const bool single = shape == 5;  // each bending stress alone with the axial stress
    CornerRatio best{std::fabs(values[0]), 1, static_cast<SHORT>(single || family == 6 ? 0 : 1)};
    if (std::fabs(values[1]) > best.ratio) best = {std::fabs(values[1]), static_cast<SHORT>(single ? 0 : 1), 2};
    if (std::fabs(values[2]) > best.ratio) best = {std::fabs(values[2]), 2, static_cast<SHORT>(single ? 0 : 2)};
    if (std::fabs(values[3]) > best.ratio) {
        const bool noZ = !single && (shape == 2 || shape == 4 || CornersOpenFamily(family));
        best = {std::fabs(values[3]), static_cast<SHORT>(single ? 0 : 2), static_cast<SHORT>(noZ ? 0 : 1)};
    }
    return best;
}

}  // namespace steelru
