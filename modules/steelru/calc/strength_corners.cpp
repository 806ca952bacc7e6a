#include <cmath>

#include "modules/steelru/calc/strength_checks.h"
#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/tee_flange.h"

namespace steelru {

namespace {

using formulas::IsOneOf;

// Families whose shapes are angles, tees and channels with corners of their own.
bool CornersOpenFamily(int family)
{
    return IsOneOf(family, {7, 20, 3});
}

// The fibre (1 or 2) of a tee's stem tip, which bending about z leaves unstressed; 0 for a
// section without one. The crosses of four angles and the pairs 85, 86 keep their own corners.
int CornersStemFibre(int shape, int family, int flangeFibre)
{
    if (!IsOneOf(family, {3, 6, 7, 20}) || IsOneOf(shape, {68, 81, 85, 86})) return 0;
    return flangeFibre == formulas::kFlangeOnFibre2 ? 1 : 2;
}

}  // namespace

std::array<double, 4> CornerSums(double s0, double y1, double y2, double z1, double z2, int shape, int family,
                                 int flangeFibre)
{
    std::array<double, 4> c{s0 + y1 + z1, s0 + y1 + z2, s0 + y2 + z2, s0 + y2 + z1};
    // The adjustments apply in this order; a later one may override an earlier one.
    if (shape == 1 || shape == 3) c[0] = 0.0;
    if (shape == 5) c = {s0 + y1, s0 + z2, s0 + y2, s0 + z1};
    if (shape == 2 || shape == 4) {
        c[2] = 0.0;
        c[3] = s0 + y2;
    }
    if (CornersOpenFamily(family) && IsOneOf(shape, {81, 68})) c = {s0 + y1, s0 + z2, s0 + z1, s0 + y2};
    const int stem = CornersStemFibre(shape, family, flangeFibre);
    if (stem == 1) {
        c[1] = 0.0;
        c[0] = s0 + y1;
    } else if (stem == 2) {
        c[2] = 0.0;
        c[3] = s0 + y2;
    }
    return c;
}

CornerRatio GoverningCorner(const std::array<double, 4>& values, int shape, int family, int flangeFibre)
{
    const bool single = shape == 5;  // each bending stress alone with the axial stress
    const int stem = CornersStemFibre(shape, family, flangeFibre);
    CornerRatio best{std::fabs(values[0]), 1, static_cast<SHORT>(single || stem == 1 ? 0 : 1)};
    if (std::fabs(values[1]) > best.ratio) best = {std::fabs(values[1]), static_cast<SHORT>(single ? 0 : 1), 2};
    if (std::fabs(values[2]) > best.ratio) best = {std::fabs(values[2]), 2, static_cast<SHORT>(single ? 0 : 2)};
    if (std::fabs(values[3]) > best.ratio) {
        // the crosses and pairs of family 3 without a stem of their own count corner 4 without z
        const bool openWithoutStem = CornersOpenFamily(family) && stem == 0;
        const bool noZ = !single && (shape == 2 || shape == 4 || stem == 2 || openWithoutStem);
        best = {std::fabs(values[3]), static_cast<SHORT>(single ? 0 : 2), static_cast<SHORT>(noZ ? 0 : 1)};
    }
    return best;
}

}  // namespace steelru
