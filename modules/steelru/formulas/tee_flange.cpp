/*
 * Tells which shapes are laid as a tee, finds the flange's side from the two fibre distances, and
 * returns the distance of the flange or the stem for that side.
 */
#include "modules/steelru/formulas/tee_flange.h"

#include <cmath>

#include "modules/steelru/formulas/numeric.h"

namespace steelru::formulas {

bool IsTeeLayout(int shape)
{
    // The cross of four angles (68, 81) has no flange side.
    return IsOneOf(shape, {6, 8, 9, 26, 27, 28, 29, 32, 33, 49, 69, 70, 82, 83, 85, 86});
}

int TeeFlangeFibre(double d18, double d19)
{
    if (!IsDivisor(d18) || !IsDivisor(d19) || !IsDivisor(std::fabs(d18 - d19))) return kNoFlangeFibre;
    // d18 = 0.03 and d19 = 0.07 put the flange on fibre 1.
    return d18 < d19 ? kFlangeOnFibre1 : kFlangeOnFibre2;
}

double FlangeFibreDistance(int flangeFibre, double d18, double d19)
{
    return flangeFibre == kFlangeOnFibre2 ? d19 : d18;
}

double StemFibreDistance(int flangeFibre, double d18, double d19)
{
    return flangeFibre == kFlangeOnFibre2 ? d18 : d19;
}

}  // namespace steelru::formulas
