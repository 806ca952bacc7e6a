/*
 * Derives flange and web areas from plate sizes and adjusts them for the table lookups. FlangeArea
 * and WebArea choose a formula by group, with shape codes deciding the exceptions, and fall back
 * to the tabulated areas. Their results are meant for the family step, where EtaWorkingAreas or
 * PlasticWorkingAreas scales the flange and leaves the web as it is.
 */
#include "modules/steelru/formulas/section_areas.h"

#include <numbers>

#include "modules/steelru/formulas/flange_pair.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru::formulas {
namespace {

// Shapes of groups 6 and 8 whose web area is not h·tw, by rule.
enum class WebRule { InnerWalls, TwoWebs, FourWebs, ClearWeb, TwoClearWebs, OneWeb };

// A shape in none of the lists counts as one web over the full height.
WebRule OpenShapeWebRule(int shape)
{
    if (IsOneOf(shape, {5, 7, 71, 84})) return WebRule::InnerWalls;
    if (IsOneOf(shape, {6, 8, 9, 69, 70, 82, 83, 85, 86})) return WebRule::TwoWebs;
    if (IsOneOf(shape, {68, 81})) return WebRule::FourWebs;
    if (IsOneOf(shape, {37, 38, 50, 52, 58})) return WebRule::ClearWeb;
    if (IsOneOf(shape, {39, 40, 63, 76})) return WebRule::TwoClearWebs;
    return WebRule::OneWeb;
}

double OpenShapeWebArea(int shape, const SectionPlates& s)
{
    // Only the two clear-web rules use hw; h = 0.3 with tf = 0.01 gives 0.28.
    const double hw = s.h - 2.0 * s.tf;
    switch (OpenShapeWebRule(shape)) {
    case WebRule::InnerWalls: return 2.0 * s.tw * (s.h - s.inner);
    case WebRule::TwoWebs: return 2.0 * s.h * s.tw;
    case WebRule::FourWebs: return 4.0 * s.h * s.tw;
    case WebRule::ClearWeb: return hw * s.tw;
    case WebRule::TwoClearWebs: return 2.0 * hw * s.tw;
    case WebRule::OneWeb: break;
    }
    return s.h * s.tw;
}

}  // namespace

double FlangeArea(int group, int shape, const SectionPlates& s)
{
    switch (group) {
    case 1:
    case 2:
    case 8: return 2.0 * s.b * s.tf;
    case 3: return 2.0 * s.tf * (s.b - s.tw);
    // WebArea returns the same value for group 4, so the two areas are equal before any family
    // scaling.
    case 4: return 2.0 * s.area / std::numbers::pi;
    // Shapes 1 to 4 count a single b·tf; the others count two flanges, each less the inner
    // dimension.
    case 6: return (shape >= 1 && shape <= 4) ? s.b * s.tf : 2.0 * s.tf * (s.b - s.inner);
    case 7: return s.b * s.tf;
    case 9: return shape == 47 ? 2.0 * s.b * s.tf : s.b * s.tf + s.b2 * s.tf2;
    case 10: return 2.0 * s.b * s.tf + s.b2 * s.tf2;
    default: return s.tabulatedFlange;
    }
}

double WebArea(int group, int shape, const SectionPlates& s)
{
    const double hw = s.h - 2.0 * s.tf;
    // the unequal-flange I: the web between its two flanges, whichever is written first
    if (group == 9 && shape == kUnequalFlangeI) return (s.h - s.tf - s.tf2) * s.tw;
    // Group 9 gets here only with shapes other than kUnequalFlangeI, so taking 2·tf off the height
    // fits. Groups 5 and 10 read the tabulated web, though FlangeArea computes the flange of group
    // 10 from its plates.
    switch (group) {
    case 1:
    case 7:
    case 9: return hw * s.tw;
    case 2: return 2.0 * hw * s.tw;
    case 3: return 2.0 * s.tw * (s.h - s.tf);
    case 4: return 2.0 * s.area / std::numbers::pi;
    case 6:
    case 8: return OpenShapeWebArea(shape, s);
    default: return s.tabulatedWeb;
    }
}

WorkingAreas EtaWorkingAreas(int family, double flangeArea, double webArea)
{
    // A total Af of 0.02 becomes 0.01, the area of one of two equal flanges.
    if (IsOneOf(family, {4, 5, 9, 10, 11, 14, 15, 17})) return {flangeArea / 2.0, webArea};
    if (family == 18) return {flangeArea / 1.5, webArea};
    return {flangeArea, webArea};
}

WorkingAreas PlasticWorkingAreas(int family, double flangeArea, double webArea)
{
    // Has to precede the call, because EtaWorkingAreas halves family 5.
    if (family == 5) return {flangeArea, webArea};
    return EtaWorkingAreas(family, flangeArea, webArea);
}

}  // namespace steelru::formulas
