/*
 * Looks up the plastic factors cx and cy and the exponent n by section family. PlasticFactorC
 * first turns the raw areas into working areas, whose ratio then indexes a knot table for the
 * families that have one. PlasticExponentN needs no areas of flange or web: it decides by family,
 * stress state and the signs of the moments.
 */
#include "modules/steelru/formulas/plastic_factors.h"

#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/section_areas.h"

namespace steelru::formulas {
namespace {

// Indexed by flange over web, except kChannelCx, which takes web over flange. A ratio of 0.75 in
// the first table lies midway between 1.12 and 1.07 and gives 1.095.
constexpr Knot kDoublySymmetricCx[] = {{0.25, 1.19}, {0.5, 1.12}, {1.0, 1.07}, {2.0, 1.04}};
constexpr Knot kChannelCx[] = {{0.5, 1.19}, {1.0, 1.12}, {2.0, 1.07}};
constexpr Knot kUnequalFlangeCx[] = {{0.5, 1.4}, {1.0, 1.28}, {2.0, 1.18}};
constexpr Knot kBoxCy[] = {{0.25, 1.07}, {0.5, 1.12}, {1.0, 1.19}, {2.0, 1.26}};

constexpr double kSolidRectangleCx = 1.47;

bool InTable(int family)
{
    return family >= 3 && family <= 20;
}

double Cx(const TableSection& in, const WorkingAreas& w)
{
    const double rho = BandRatio(w.flange, w.web);
    if (IsOneOf(in.family, {3, 6, 7, 20})) return 1.6;
    // Must come before the table lookup below, whose list also holds these three families.
    if (IsOneOf(in.family, {11, 14, 15}) && IsSolidRectangle(in.h, in.b, in.area)) return kSolidRectangleCx;
    if (IsOneOf(in.family, {4, 5, 9, 10, 11, 14, 15, 17})) return BandValue(kDoublySymmetricCx, rho);
    if (IsOneOf(in.family, {8, 19})) return BandValue(kChannelCx, BandRatio(w.web, w.flange));
    if (in.family == 18) return BandValue(kUnequalFlangeCx, rho);
    return 1.26;  // families 12, 13, 16
}

double Cy(const TableSection& in, const WorkingAreas& w)
{
    if (in.family == 5) return 1.0;
    if (IsOneOf(in.family, {8, 19})) return 1.6;
    if (IsOneOf(in.family, {11, 14, 15})) return BandValue(kBoxCy, BandRatio(w.flange, w.web));
    if (IsOneOf(in.family, {12, 13, 16})) return 1.26;
    // Left for families 3, 4, 6, 7, 9, 10, 17, 18 and 20.
    return 1.47;
}

}  // namespace

PlasticFactorResult PlasticFactorC(const TableSection& in, int axis)
{
    const WorkingAreas w = PlasticWorkingAreas(in.family, in.flangeArea, in.webArea);
    if (!InTable(in.family)) return {1.0, w.flange, w.web};
    return {axis == 1 ? Cx(in, w) : Cy(in, w), w.flange, w.web};
}

double PlasticExponentN(const TableSection& in)
{
    if (!InTable(in.family) || in.family == 5) return 1.0;
    const int state = in.stressState;
    // tees: 3 where My compresses the flange, on whichever fibre it lies
    if (IsOneOf(in.family, {3, 6, 7, 20}) && state == 5) {
        // A My within kAbsent of zero counts as not positive, so it gives 3 for a flange on fibre
        // 2 and 1 otherwise; a side not told is handled as fibre 1.
        const bool myNotPositive = in.my <= kAbsent;
        return myNotPositive == (in.flangeFibre == kFlangeOnFibre2) ? 3.0 : 1.0;
    }
    if (IsOneOf(in.family, {4, 10, 17}) && state == 6) return 3.0;
    if (IsOneOf(in.family, {8, 19}) && state == 6) return in.mz >= -kAbsent ? 3.0 : 1.0;
    if (IsOneOf(in.family, {11, 14, 15})) return IsSolidRectangle(in.h, in.b, in.area) ? 2.0 : 1.5;
    if (in.family == 18 && state == 5) return 2.0;
    return 1.5;
}

}  // namespace steelru::formulas
