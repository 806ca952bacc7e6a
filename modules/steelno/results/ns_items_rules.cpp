#include "modules/steelno/results/ns_items_rules.h"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "common/modulecore/one_of.h"
#include "common/codefw/results/result_item.h"
#include "modules/steelno/results/ns_results.h"

namespace steelno::items {

namespace {

// Host value ids of the forces and of the segment lengths about y and z.
constexpr unsigned kItemValueN = 0;
constexpr unsigned kItemValueMy = 1;
constexpr unsigned kItemValueMz = 2;
constexpr unsigned kItemValueVy = 3;
constexpr unsigned kItemValueVz = 4;
constexpr unsigned kItemValueLengthY = 29;
constexpr unsigned kItemValueLengthZ = 30;

constexpr double kItemSmallestDivisor = 1e-12;
constexpr int kItemUnitSection = 1;
constexpr double kItemWarpingExponent = 6.0;

// Language strings of the worked texts.
constexpr int kItemLoadTypeNone = 510;
constexpr int kItemLoadTypeGiven = 511;
constexpr int kItemTensionSymbol = 409;
constexpr int kItemCompressionSymbol = 410;
constexpr int kItemTensionDescription = 425;
constexpr int kItemCompressionDescription = 426;
constexpr int kItemTensionClause = 458;
constexpr int kItemBendingDescription = 430;
constexpr int kItemElasticModulusTaken = 514;
constexpr int kItemCompressionClause = 459;

const CODE_Result& ItemRecord(TAB_Record& results) { return NsRecord(results); }
bool ItemAbove(double value) { return std::fabs(value) > codefw::kPresentAbove; }
bool ItemNonZero(double value) { return std::fabs(value) > 0.0; }
bool ItemAxisY(TAB_Record& results) { return ItemRecord(results).BuckActiveY == 1; }
bool ItemAxisZ(TAB_Record& results) { return ItemRecord(results).BuckActiveZ == 1; }
bool ItemCompressed(TAB_Record& results) { return AxialForce(results) > 0.0; }

bool ItemForceCaseIn(TAB_Record& results, std::initializer_list<SHORT> cases)
{
    return modulecore::IsOneOf(ItemRecord(results).ForceCase, cases);
}

// a / b, or no number for a divisor at or below 1e-12 (no quotient with a zero divisor is shown).
double ItemQuotient(double a, double b)
{
    return b > kItemSmallestDivisor ? a / b : std::numeric_limits<double>::quiet_NaN();
}

// The bending resistance the class works with: plastic (1, 2), elastic (3), effective (4).
double ItemBendingResistance(const CODE_Result& r, double plastic, double elastic, double effectiveModulus)
{
    switch (r.SectionClass) {
    case 1:
    case 2: return plastic;
    case 3: return elastic;
    case 4: return ItemQuotient(effectiveModulus * r.Fy, r.GammaM1);
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

bool ItemTension(TAB_Record& results) { return AxialForce(results) <= codefw::kPresentAbove; }

}  // namespace

double AxialForce(TAB_Record& results) { return results.GetValue(kItemValueN); }
double MomentY(TAB_Record& results) { return results.GetValue(kItemValueMy); }
double MomentZ(TAB_Record& results) { return results.GetValue(kItemValueMz); }
double ShearY(TAB_Record& results) { return results.GetValue(kItemValueVy); }
double ShearZ(TAB_Record& results) { return results.GetValue(kItemValueVz); }

bool SecondFlange(TAB_Record& results)
{
    return modulecore::IsOneOf(ItemRecord(results).SectionFamily, {1, 2, 3, 6, 7, 18, 20});
}

bool FlexuralBuckling(TAB_Record& results)
{
    return ItemNonZero(AxialForce(results)) && (ItemAxisY(results) || ItemAxisZ(results));
}

bool CompressedY(TAB_Record& results) { return ItemCompressed(results) && ItemAxisY(results); }
bool CompressedBentY(TAB_Record& results) { return CompressedY(results) && ItemNonZero(MomentY(results)); }
bool CompressedZ(TAB_Record& results) { return ItemCompressed(results) && ItemAxisZ(results); }
bool CompressedBentZ(TAB_Record& results) { return CompressedZ(results) && ItemNonZero(MomentZ(results)); }

bool LateralBuckling(TAB_Record& results)
{
    return NsMembDef(results).params.LaterBuck != 0 && (ItemRecord(results).CheckFlags & kFlagNoLateralBuckling) == 0;
}

bool LateralUpperFlange(TAB_Record& results)
{
    return LateralBuckling(results) && ItemRecord(results).CompressedFlange == 1;
}

bool LateralLowerFlange(TAB_Record& results)
{
    return LateralBuckling(results) && ItemRecord(results).CompressedFlange == 2;
}

bool EffectiveShift(TAB_Record& results)
{
    return AxialForce(results) > codefw::kPresentAbove && ItemRecord(results).SectionClass == 4;
}

bool CompressionAbove(TAB_Record& results) { return AxialForce(results) > codefw::kPresentAbove; }
bool BendingOrShearY(TAB_Record& results) { return ItemNonZero(ShearY(results)) || ItemNonZero(MomentY(results)); }
bool BendingOrShearZ(TAB_Record& results) { return ItemNonZero(ShearZ(results)) || ItemNonZero(MomentZ(results)); }

bool LateralInTension(TAB_Record& results)
{
    return ItemForceCaseIn(results, {5, 7}) && LateralBuckling(results) && AxialForce(results) < 0.0;
}

bool BendingRatioY(TAB_Record& results) { return ItemForceCaseIn(results, {3, 5, 7}); }
bool BendingRatioZ(TAB_Record& results) { return ItemForceCaseIn(results, {3, 6, 7}); }
bool AxialAndMomentY(TAB_Record& results) { return ItemNonZero(AxialForce(results)) && ItemNonZero(MomentY(results)); }
bool AxialAndMomentZ(TAB_Record& results) { return ItemNonZero(AxialForce(results)) && ItemNonZero(MomentZ(results)); }

bool StabilityChecked(TAB_Record& results)
{
    return ItemRecord(results).UfbGoverning != 0 || ItemRecord(results).UfbLtActive != 0;
}

bool AnyForce(TAB_Record& results)
{
    return ItemAbove(MomentY(results)) || ItemAbove(MomentZ(results)) || ItemAbove(AxialForce(results)) ||
           ItemAbove(ShearY(results)) || ItemAbove(ShearZ(results));
}

double LengthY(TAB_Record& results) { return NsMembDef(results).Length[0]; }
double LengthZ(TAB_Record& results) { return NsMembDef(results).Length[1]; }

double BucklingLengthY(TAB_Record& results)
{
    return results.GetValue(kItemValueLengthY) * ItemRecord(results).BuckFactorY;
}

double BucklingLengthZ(TAB_Record& results)
{
    return results.GetValue(kItemValueLengthZ) * ItemRecord(results).BuckFactorZ;
}

double AxialOverNkdY(TAB_Record& results) { return ItemQuotient(std::fabs(AxialForce(results)), ItemRecord(results).NkdY); }
double AxialOverNkdZ(TAB_Record& results) { return ItemQuotient(std::fabs(AxialForce(results)), ItemRecord(results).NkdZ); }
double AxialOverNcd(TAB_Record& results) { return ItemQuotient(std::fabs(AxialForce(results)), ItemRecord(results).NcD); }

double MomentOverResistanceY(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return ItemQuotient(std::fabs(MomentY(results)), ItemBendingResistance(r, r.MplDY, r.MelDY, r.WeffY));
}

double MomentOverResistanceZ(TAB_Record& results)
{
    const CODE_Result& r = ItemRecord(results);
    return ItemQuotient(std::fabs(MomentZ(results)), ItemBendingResistance(r, r.MplDZ, r.MelDZ, r.WeffZ));
}

double AxialResistance(TAB_Record& results)
{
    return ItemTension(results) ? ItemRecord(results).NtD : ItemRecord(results).NcD;
}

std::string MaterialName(TAB_Record& results) { return results.GetMaterialName(); }
std::string SectionClassText(TAB_Record& results) { return std::to_string(ItemRecord(results).SectionClass); }

std::string WarpingConstant(TAB_Record& results)
{
    const double iw = ItemRecord(results).Iw;
    if (!std::isfinite(iw)) return {};
    return results.FormatValueWithUnit(kItemUnitSection, iw, kItemWarpingExponent);
}

// A unit the host does not name stays empty rather than a bare exponent.
std::string WarpingUnit(TAB_Record& results)
{
    const std::string unit = results.UnitName(kItemUnitSection);
    return unit.empty() ? unit : unit + "6";
}

std::string MomentFactorClause(TAB_Record& results)
{
    return results.LoadText(NsMembDef(results).params.LoadY != 0 ? kItemLoadTypeGiven : kItemLoadTypeNone);
}

std::string AxialResistanceSymbol(TAB_Record& results)
{
    return results.LoadText(ItemTension(results) ? kItemTensionSymbol : kItemCompressionSymbol);
}

std::string AxialResistanceDescription(TAB_Record& results)
{
    return results.LoadText(ItemTension(results) ? kItemTensionDescription : kItemCompressionDescription);
}

std::string AxialResistanceClause(TAB_Record& results)
{
    return results.LoadText(ItemTension(results) ? kItemTensionClause : kItemCompressionClause);
}

namespace {

std::string ItemBendingDescription(TAB_Record& results, LONG elasticFlag)
{
    std::string text = results.LoadText(kItemBendingDescription);
    if ((ItemRecord(results).CheckFlags & elasticFlag) != 0) text += "; " + results.LoadText(kItemElasticModulusTaken);
    return text;
}

}  // namespace

std::string BendingResistanceDescriptionY(TAB_Record& results)
{
    return ItemBendingDescription(results, kFlagElasticModulusY);
}

std::string BendingResistanceDescriptionZ(TAB_Record& results)
{
    return ItemBendingDescription(results, kFlagElasticModulusZ);
}

}  // namespace steelno::items
