#include "modules/steeluk/results/uk_items_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "common/codefw/results/result_item.h"
#include "common/modulecore/one_of.h"
#include "modules/steeluk/calc/code_result.h"
#include "modules/steeluk/definition/bs59_memb_params.h"
#include "modules/steeluk/results/uk_results.h"

namespace steeluk::items {
namespace {

// Host value ids of the forces and of the segment lengths about y and z.
constexpr unsigned kItemValueN = 0;
constexpr unsigned kItemValueMy = 1;
constexpr unsigned kItemValueMz = 2;
constexpr unsigned kItemValueVy = 3;
constexpr unsigned kItemValueVz = 4;
constexpr unsigned kItemValueSegmentY = 53;
constexpr unsigned kItemValueSegmentZ = 54;

constexpr double kItemSmallestLength = 1e-12;
constexpr SHORT kItemSlender = 4;
constexpr SHORT kItemSemiCompact = 3;
constexpr SHORT kItemFamily18 = 18;
constexpr SHORT kLtLengthKindUpper = 1;
constexpr SHORT kLtLengthKindLower = 2;

// Language strings of the worked texts.
constexpr int kItemClauseTable12 = 223;
constexpr int kItemClauseTable13 = 224;  // families 11, 13, 16
constexpr int kItemWebNotSlender = 286;
constexpr int kItemWebSlender = 287;
constexpr int kItemEffectiveHeading = 116;
constexpr int kItemEffectiveHeadingSlender = 117;

const CODE_Result& ItemRecord(TAB_Record& results) { return UkRecord(results); }
SHORT ItemFamily(TAB_Record& results) { return ItemRecord(results).SectionFamily; }
SHORT ItemClass(TAB_Record& results) { return ItemRecord(results).SectionClass; }
bool ItemAbove(double value) { return std::fabs(value) > codefw::kPresentAbove; }
bool ItemFieldAbove(double value) { return value > codefw::kPresentAbove; }

std::string ItemShortText(SHORT value) { return std::to_string(value); }

// A curve letter; no text for a letter that is none.
std::string ItemCurveText(std::int8_t curve)
{
    const char letter = static_cast<char>(curve);
    return std::isalpha(static_cast<unsigned char>(letter)) ? std::string(1, letter) : std::string();
}

// -f stands for f times the member length; no number without a member length.
double ItemSystemLength(TAB_Record& results, double length)
{
    if (length >= 0.0) return length;
    const double member = results.GetMemberLength();
    return member > kItemSmallestLength ? -length * member : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double AxialForce(TAB_Record& results) { return results.GetValue(kItemValueN); }
double MomentY(TAB_Record& results) { return results.GetValue(kItemValueMy); }
double MomentZ(TAB_Record& results) { return results.GetValue(kItemValueMz); }
double ShearY(TAB_Record& results) { return results.GetValue(kItemValueVy); }
double ShearZ(TAB_Record& results) { return results.GetValue(kItemValueVz); }

bool FamilyEighteen(TAB_Record& results) { return ItemFamily(results) == kItemFamily18; }
bool ThirdElement(TAB_Record& results) { return modulecore::IsOneOf(ItemFamily(results), {1, 2, 3, 18}); }

bool WebShearFamily(TAB_Record& results)
{
    return modulecore::IsOneOf(ItemFamily(results), {4, 5, 8, 9, 10, 11, 14, 15, 17, 18, 19});
}

bool ClassFour(TAB_Record& results) { return ItemClass(results) == kItemSlender; }
bool ClassFourBentY(TAB_Record& results) { return ClassFour(results) && ItemAbove(MomentY(results)); }
bool ClassFourBentZ(TAB_Record& results) { return ClassFour(results) && ItemAbove(MomentZ(results)); }

namespace {

bool ItemSemiCompactFamily(TAB_Record& results)
{
    return ItemClass(results) == kItemSemiCompact && modulecore::IsOneOf(ItemFamily(results), {4, 5, 10, 11, 13, 16, 17});
}

}  // namespace

bool SemiCompactBentY(TAB_Record& results) { return ItemSemiCompactFamily(results) && ItemAbove(MomentY(results)); }
bool SemiCompactBentZ(TAB_Record& results) { return ItemSemiCompactFamily(results) && ItemAbove(MomentZ(results)); }

bool EffectiveHeading(TAB_Record& results)
{
    const SHORT family = ItemFamily(results);
    if (ClassFour(results)) return true;
    if (ItemClass(results) == kItemSemiCompact && family == 4 && (ItemAbove(MomentY(results)) || ItemAbove(MomentZ(results))))
        return true;
    return modulecore::IsOneOf(family, {5, 10, 11, 13, 16, 17});
}

// The test is N > 0, without a tolerance.
bool CompressedY(TAB_Record& results) { return AxialForce(results) > 0.0 && ItemRecord(results).BucklingY == 1; }
bool CompressedZ(TAB_Record& results) { return AxialForce(results) > 0.0 && ItemRecord(results).BucklingZ == 1; }
bool BucklingHeading(TAB_Record& results) { return CompressedY(results) || CompressedZ(results); }

bool LtbConsidered(TAB_Record& results)
{
    return UkMembDef(results).params.LaterBuck != kLaterBuckNotChecked &&
           (ItemRecord(results).Flags & kFlagNoLateralBuckling) == 0;
}

bool LtbUpperLength(TAB_Record& results)
{
    return LtbConsidered(results) && ItemRecord(results).LengthLTKind == kLtLengthKindUpper;
}

bool LtbLowerLength(TAB_Record& results)
{
    return LtbConsidered(results) && ItemRecord(results).LengthLTKind == kLtLengthKindLower;
}

bool LtbLambdaL0(TAB_Record& r) { return LtbConsidered(r) && ItemFieldAbove(ItemRecord(r).LambdaL0); }
bool LtbLambdaBase(TAB_Record& r) { return LtbConsidered(r) && ItemFieldAbove(ItemRecord(r).LambdaBase); }
bool LtbParamU(TAB_Record& r) { return LtbConsidered(r) && ItemFieldAbove(ItemRecord(r).BucklingParamU); }
bool LtbIndexX(TAB_Record& r) { return LtbConsidered(r) && ItemFieldAbove(ItemRecord(r).TorsionalIndexX); }
bool LtbFactorV(TAB_Record& r) { return LtbConsidered(r) && ItemFieldAbove(ItemRecord(r).SlendernessFactorV); }
bool LtbLambdaLT(TAB_Record& r) { return LtbConsidered(r) && ItemFieldAbove(ItemRecord(r).LambdaLT); }
bool LtbPeLT(TAB_Record& r) { return LtbConsidered(r) && ItemFieldAbove(ItemRecord(r).PeLT); }
bool LtbPhiLT(TAB_Record& r) { return LtbConsidered(r) && ItemFieldAbove(ItemRecord(r).PhiLT); }
bool LtbPb(TAB_Record& r) { return LtbConsidered(r) && ItemFieldAbove(ItemRecord(r).Pb); }

double SystemLengthY(TAB_Record& results) { return ItemSystemLength(results, UkMembDef(results).SystemLengthY); }
double SystemLengthZ(TAB_Record& results) { return ItemSystemLength(results, UkMembDef(results).SystemLengthZ); }

double EffectiveLengthY(TAB_Record& results)
{
    return results.GetValue(kItemValueSegmentY) * ItemRecord(results).FactorY;
}

double EffectiveLengthZ(TAB_Record& results)
{
    return results.GetValue(kItemValueSegmentZ) * ItemRecord(results).FactorZ;
}

double FlangeWidth(TAB_Record& results) { return ItemRecord(results).FlangeRatio * ItemRecord(results).FlangeThickness; }

double Element3Width(TAB_Record& results)
{
    return ItemRecord(results).Element3Ratio * ItemRecord(results).Element3Thickness;
}

double WebDepth(TAB_Record& results) { return ItemRecord(results).WebRatio * ItemRecord(results).WebThickness; }

// d/t limit of shear buckling: 62 epsilon (welded and hollow families) or 70 epsilon (rolled).
double ShearLimit(TAB_Record& results)
{
    const SHORT family = ItemFamily(results);
    const double epsilon = ItemRecord(results).Epsilon;
    if (modulecore::IsOneOf(family, {10, 14, 15, 17, 18, 19})) return 62.0 * epsilon;
    if (modulecore::IsOneOf(family, {4, 5, 8, 9, 11})) return 70.0 * epsilon;
    return std::numeric_limits<double>::quiet_NaN();
}

std::string MaterialName(TAB_Record& results) { return results.GetMaterialName(); }
std::string FlangeClassText(TAB_Record& results) { return ItemShortText(ItemRecord(results).FlangeClass); }
std::string Element3ClassText(TAB_Record& results) { return ItemShortText(ItemRecord(results).Element3Class); }
std::string WebClassText(TAB_Record& results) { return ItemShortText(ItemRecord(results).WebClass); }
std::string SectionClassText(TAB_Record& results) { return ItemShortText(ItemClass(results)); }
std::string CurveTextY(TAB_Record& results) { return ItemCurveText(ItemRecord(results).CurveY); }
std::string CurveTextZ(TAB_Record& results) { return ItemCurveText(ItemRecord(results).CurveZ); }

std::string ClauseByFamily(TAB_Record& results)
{
    const bool table13 = modulecore::IsOneOf(ItemFamily(results), {11, 13, 16});
    return results.LoadText(table13 ? kItemClauseTable13 : kItemClauseTable12);
}

std::string WebShearText(TAB_Record& results)
{
    return results.LoadText(ItemRecord(results).WebShearClass == kItemSlender ? kItemWebSlender : kItemWebNotSlender);
}

std::string EffectiveHeadingText(TAB_Record& results)
{
    return results.LoadText(ClassFour(results) ? kItemEffectiveHeadingSlender : kItemEffectiveHeading);
}

}  // namespace steeluk::items
