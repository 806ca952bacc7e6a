/*
 * Answers the questions the item table asks: whether a row is shown, and what number it prints
 * when the record does not store that number directly. Every function takes the results object and
 * reads from up to four sources: host forces, section values, the member definition and the
 * calculated record. Nothing is cached or written, so the functions can be called in any order
 * once the checks have filled the record. The small helpers in the unnamed namespace hold the
 * shared thresholds and axis tests, and the public rules are mostly combinations of them.
 */
#include "modules/steelru/results/snip_items_rules.h"

#include <cmath>
#include <limits>

#include "common/codefw/results/result_item.h"
#include "modules/steelru/results/snip_fields.h"
#include "modules/steelru/results/snip_results.h"

namespace steelru::items {

namespace {

// Host value ids of the forces and section property ids the items read.
constexpr unsigned kItemValueN = 0;
constexpr unsigned kItemValueMy = 1;
constexpr unsigned kItemValueMz = 2;
constexpr unsigned kItemValueQy = 3;
constexpr unsigned kItemValueQz = 4;
constexpr int kItemPropIy = 21;
constexpr int kItemPropIz = 22;
constexpr int kItemPropArea = 23;
constexpr int kItemPropShearAreaY = 24;
constexpr int kItemPropShearAreaZ = 25;

constexpr double kItemGammaU = 1.3;

// Strict and on the magnitude, so a force exactly at the threshold counts as absent and a negative
// force counts like a positive one.
bool ItemCounts(double value) { return std::fabs(value) > codefw::kPresentAbove; }
const CODE_Result& ItemRecord(TAB_Record& results) { return SnipRecord(results); }
bool ItemAxisY(TAB_Record& results) { return ItemRecord(results).BucklingOnY == 1; }
bool ItemAxisZ(TAB_Record& results) { return ItemRecord(results).BucklingOnZ == 1; }
// Goes by the stress in the record, whereas Compression goes by the host's force. After a reset of
// the record the two can differ: the force is still there, but the stress is gone.
bool ItemCompressive(TAB_Record& results) { return snip::SigmaN(ItemRecord(results)) > 0.0; }

bool ItemForceCaseIn(TAB_Record& results, std::initializer_list<SHORT> cases)
{
    const SHORT state = snip::ForceCase(ItemRecord(results));
    for (const SHORT c : cases)
        if (state == c) return true;
    return false;
}

// Radius of gyration times slenderness; P21/P22 and P23 read with the first option flag set.
double ItemEffectiveLength(TAB_Record& results, int inertiaId, double lambda)
{
    const double area = results.GetSectionValue(kItemPropArea, 1, 0);
    // With I = 5e-6 m4 and A = 2e-3 m2 the radius is sqrt(0.0025) = 0.05 m, and a slenderness of
    // 80 gives an effective length of 4 m.
    return std::sqrt(results.GetSectionValue(inertiaId, 1, 0) / area) * lambda;
}

// One axis's slenderness over its limit: 0/0 counts as 1.0, a slenderness over no limit is no
// finite ratio.
double ItemAxisRatio(double lambda, double limit)
{
    if (limit > 0.0) return lambda / limit;
    // Infinity lets an axis that has slenderness but no limit win the comparison in
    // SelectSlenderness over any finite ratio.
    return lambda == 0.0 ? 1.0 : std::numeric_limits<double>::infinity();
}

}  // namespace

double AxialForce(TAB_Record& results) { return results.GetValue(kItemValueN); }
double MomentY(TAB_Record& results) { return results.GetValue(kItemValueMy); }
double MomentZ(TAB_Record& results) { return results.GetValue(kItemValueMz); }
double ShearY(TAB_Record& results) { return results.GetValue(kItemValueQy); }
double ShearZ(TAB_Record& results) { return results.GetValue(kItemValueQz); }

bool HasAxialForce(TAB_Record& results) { return ItemCounts(AxialForce(results)); }
bool HasMomentY(TAB_Record& results) { return ItemCounts(MomentY(results)); }
bool HasMomentZ(TAB_Record& results) { return ItemCounts(MomentZ(results)); }
bool HasShearY(TAB_Record& results) { return ItemCounts(ShearY(results)); }
bool HasShearZ(TAB_Record& results) { return ItemCounts(ShearZ(results)); }

bool AnyForce(TAB_Record& results)
{
    return HasAxialForce(results) || HasMomentY(results) || HasMomentZ(results) || HasShearY(results) ||
           HasShearZ(results);
}

// Signed, unlike HasAxialForce: tension is negative here and gives false.
bool Compression(TAB_Record& results) { return AxialForce(results) > codefw::kPresentAbove; }

bool WebChecked(TAB_Record& results) { return snip::WebLambdaBarLimit(ItemRecord(results)) > 0.0; }
bool FlangeChecked(TAB_Record& results) { return snip::FlangeLambdaBarLimit(ItemRecord(results)) > 0.0; }
bool LocalChecked(TAB_Record& results) { return WebChecked(results) || FlangeChecked(results); }

// A reduced area of 0 was never set by the checks (a point stopped before them): no row of 0 mm2.
bool AreaIsReduced(TAB_Record& results)
{
    const double reduced = snip::AreaReduced(ItemRecord(results));
    // Compared for exact inequality with the gross area, so a check that left the area untouched
    // adds no row.
    return reduced > 0.0 && results.GetSectionValue(kItemPropArea, 0, 0) != reduced;
}

bool PlasticFactorShownY(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return (snip::CY(r) > 0.0 || snip::C1Y(r) > 0.0) && ItemForceCaseIn(results, {1, 3, 5, 7});
}

bool PlasticFactorShownZ(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return (snip::CZ(r) > 0.0 || snip::C1Z(r) > 0.0) && ItemForceCaseIn(results, {2, 3, 6, 7});
}

bool ShearStressY(TAB_Record& results)
{
    // A section without shear area along y gets no shear stress rows, even when the force itself
    // is present and listed.
    return HasShearY(results) && results.GetSectionValue(kItemPropShearAreaY, 0, 0) != 0.0;
}

bool ShearStressZ(TAB_Record& results)
{
    return HasShearZ(results) && results.GetSectionValue(kItemPropShearAreaZ, 0, 0) != 0.0;
}

bool LateralBuckling(TAB_Record& results)
{
    // Both sides must agree: the member asks for the check, and the record's flag does not say
    // that it was left out.
    return SnipMembDef(results).LaterBuck != 0 && (snip::CheckFlags(ItemRecord(results)) & kFlagNoLateralBuckling) == 0;
}

bool LateralBucklingUnequal(TAB_Record& results) { return LateralBuckling(results) && UnequalFlanges(results); }
bool LateralBucklingCompressed(TAB_Record& results) { return LateralBuckling(results) && Compression(results); }

bool Buckled(TAB_Record& results) { return ItemCompressive(results) && (ItemAxisY(results) || ItemAxisZ(results)); }
bool BuckledY(TAB_Record& results) { return ItemCompressive(results) && ItemAxisY(results); }
bool BuckledZ(TAB_Record& results) { return ItemCompressive(results) && ItemAxisZ(results); }
// Tests the force without its sign, so a tie also shows its slenderness and limit; BuckledY needs
// compression.
bool AxialBuckledY(TAB_Record& results) { return HasAxialForce(results) && ItemAxisY(results); }
bool AxialBuckledZ(TAB_Record& results) { return HasAxialForce(results) && ItemAxisZ(results); }

bool EccentricY(TAB_Record& results) { return ItemForceCaseIn(results, {5, 7}) && Compression(results); }
bool EccentricZ(TAB_Record& results) { return ItemForceCaseIn(results, {6, 7}) && Compression(results); }

bool ReducedEccentricityY(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return snip::UfbNMy51(r) > 0.0 || snip::UfbNMyMz62(r) > 0.0;
}

bool ReducedEccentricityZ(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return snip::UfbNMz51(r) > 0.0 || snip::UfbNMyMz62(r) > 0.0;
}

bool OutOfPlaneFactorY(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    // The y rows depend on the Mzy check because that is the one whose formula contains Fiy.
    return snip::UfbNMzy56(r) != 0.0 && snip::CoefC(r) != -1.0;
}

bool OutOfPlaneFactorZ(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return snip::UfbNMyz56(r) != 0.0 && snip::CoefC(r) != -1.0;
}

bool AnyCheckGoverns(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return snip::UfsGoverning(r) != 0 || snip::UfsShearGoverning(r) != 0 || snip::UfbGoverning(r) != 0 ||
           snip::UfbOutGoverning(r) != 0;
}

bool StrengthChecked(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return snip::UfsGoverning(r) != 0 || snip::UfsShearGoverning(r) != 0;
}

bool StabilityChecked(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    // The slenderness switch is needed here because that check can be active while both indices
    // are zero.
    return snip::UfbGoverning(r) != 0 || snip::UfbOutGoverning(r) != 0 || snip::LimitSlendernessActive(r);
}

bool SlendernessChecked(TAB_Record& results) { return snip::LimitSlendernessActive(ItemRecord(results)); }

bool UnequalFlanges(TAB_Record& results)
{
    const SHORT family = ItemRecord(results).SectionFamily;
    return family == 6 || family == 7 || family == 18 || family == 20;
}

bool WorkedWithReducedArea(TAB_Record& results)
{
    return results.GetSectionValue(kItemPropArea, 0, 0) > snip::AreaReduced(ItemRecord(results));
}

double GammaU(TAB_Record&) { return kItemGammaU; }

double WebDepth(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    // Recovers the depth from the ratio that was checked: a slenderness of 60 and a thickness of
    // 0.008 m give 0.48 m.
    return snip::WebSlenderness(r) * snip::WebThickness(r);
}

double WebSlendernessLimit(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    // Brings the lambda-bar limit to the plain depth-to-thickness scale. With E/Ry = 900 the
    // factor is 30, so a limit of 2.2 becomes 66.
    return std::sqrt(snip::E(r) / r.Ry) * snip::WebLambdaBarLimit(r);
}

double FlangeWidth(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return snip::FlangeSlenderness(r) * snip::FlangeThickness(r);
}

double FlangeSlendernessLimit(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return std::sqrt(snip::E(r) / r.Ry) * snip::FlangeLambdaBarLimit(r);
}

double PlasticFactorY(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    // Shows the factor that the check really used: C1Y goes with the plastic My check, CY with the
    // others.
    return snip::UfsMypl(r) > 0.0 ? snip::C1Y(r) : snip::CY(r);
}

double PlasticFactorZ(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return snip::UfsMzpl(r) > 0.0 ? snip::C1Z(r) : snip::CZ(r);
}

double AxialStress(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return ItemForceCaseIn(results, {0, 8}) ? snip::SigmaNTension(r) : snip::SigmaN(r);
}

double BuckLengthY(TAB_Record& results) { return SnipMembDef(results).BuckLengthY; }
double BuckLengthZ(TAB_Record& results) { return SnipMembDef(results).BuckLengthZ; }

double EffectiveLengthY(TAB_Record& results)
{
    return ItemEffectiveLength(results, kItemPropIy, ItemRecord(results).LambdaY);
}

double EffectiveLengthZ(TAB_Record& results)
{
    return ItemEffectiveLength(results, kItemPropIz, ItemRecord(results).LambdaZ);
}

double LocalStabilityRatio(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return snip::LocStabWeb(r) > snip::LocStabFlange(r) ? snip::LocStabWeb(r) : snip::LocStabFlange(r);
}

SlendernessSelection SelectSlenderness(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    // The second member marks an axis without a positive limit, the same case in which
    // ItemAxisRatio returns 1.0 or infinity instead of a true quotient.
    const SlendernessSelection y{ItemAxisRatio(r.LambdaY, snip::LambdaLimitY(r)), !(snip::LambdaLimitY(r) > 0.0)};
    const SlendernessSelection z{ItemAxisRatio(r.LambdaZ, snip::LambdaLimitZ(r)), !(snip::LambdaLimitZ(r) > 0.0)};
    // Under tension both axes compete whatever their buckling switches say. In compression they
    // compete only if both are switched on; otherwise the switched-on axis is taken even when the
    // other has the larger ratio.
    const bool bothOrTension = !Compression(results) || (ItemAxisY(results) && ItemAxisZ(results));
    // Ratios of 120/150 = 0.8 about y and 90/150 = 0.6 about z select y; equal ratios select z.
    if (bothOrTension) return y.ratio > z.ratio ? y : z;
    return ItemAxisY(results) ? y : z;
}

double SlendernessRatio(TAB_Record& results) { return SelectSlenderness(results).ratio; }

}  // namespace steelru::items
