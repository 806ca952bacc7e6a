// Verification lines of the section: local stability of web and flange (1), the governing
// strength check (2) and the shear checks (3).
#include <array>
#include <cmath>

#include "common/codefw/results/check_line.h"
#include "common/modulecore/safe_format.h"
#include "modules/steelru/results/res_results.h"
#include "modules/steelru/results/snip_fields.h"

namespace steelru {
namespace verif_section {
namespace {

constexpr SHORT kItemLocalStability = 89;
constexpr SHORT kItemShearY = 109;
constexpr SHORT kItemShearZ = 110;
constexpr SHORT kItemShearYPlastic = 111;
constexpr SHORT kItemShearZPlastic = 112;

// Language strings.
constexpr int kTextWeb = 21262;
constexpr int kTextFlange = 21297;
constexpr int kTextWithinLimits = 21286;
constexpr int kTextWebExceeded = 21285;
constexpr int kTextPlateExceeded = 21300;

constexpr std::size_t kShearYPlastic = 13;
constexpr std::size_t kShearZPlastic = 14;
constexpr std::size_t kWebLimit = 4;
constexpr std::size_t kFlangeLimit = 5;
// A shear ratio at or below this counts as absent and is not written.
constexpr double kPresentRatio = 1e-6;
constexpr double kLocalLimit = 1.0;
constexpr double kPlasticWebLimit = 6.0;  // conditional web slenderness of the plastic check
constexpr SHORT kStateBendingY = 1;

// The strength ratio that StrengthIndex 1..19 names, with the item that shows it.
struct StrengthRow {
    SHORT item;
    std::size_t ratio;  // element of StrengthRatios
};
// The position is StrengthIndex - 1, and the rows follow neither item nor ratio order, so sorting
// them would show the wrong check. Index 10 takes {103, 15}, while index 16 goes back to {99, 9}.
constexpr std::array<StrengthRow, 19> kStrengthRows{{
    {90, 1},
    {91, 0},
    {92, 2},
    {93, 3},
    {94, 4},
    {95, 5},
    {96, 6},
    {97, 7},
    {98, 8},
    {103, 15},
    {104, 16},
    {105, 17},
    {106, 18},
    {107, 19},
    {108, 20},
    {99, 9},
    {100, 21},
    {101, 10},
    {102, 22},
}};

// A local-stability ratio of exactly 1.0 is over its limit.
std::string LocalSign(double ratio) { return {codefw::ComparisonChar(ratio, kLocalLimit)}; }

bool FamilyOf(SHORT family, std::initializer_list<SHORT> families)
{
    for (SHORT f : families)
        if (family == f) return true;
    return false;
}

}  // namespace
}  // namespace verif_section

// The tests run from the mildest outcome to the special cases and end with the plain web text.
// Their order matters, because a web ratio that meets a special case also meets the last test.
std::string RES_Results::LocalStabilityConclusion()
{
    using namespace verif_section;
    const CODE_Result& r = GetResultRecord();
    const double rw = snip::LocStabWeb(r);
    const double rf = snip::LocStabFlange(r);
    // A ratio that is no number is within no limit: no conclusion reads as satisfied.
    if (!std::isfinite(rw) || !std::isfinite(rf)) return {};
    // The larger ratio decides for both plates: if it is below 1.0, so is the other.
    const double m = rw > rf ? rw : rf;
    if (m < kLocalLimit) return LoadText(kTextWithinLimits);
    // Families 11, 14 and 15 skip this text even with a flange over its limit; their web ratio
    // then decides below.
    if (rf > kLocalLimit && !FamilyOf(r.SectionFamily, {11, 14, 15})) return LoadText(kTextPlateExceeded);
    // Two ways lead to the plate text through the web: a ratio of 6.5 in stress state 1 for any
    // family, or a ratio of just 1.2 in family 6, 7 or 20. This must stand before the next test,
    // which would catch both.
    if ((rw > kPlasticWebLimit && r.StressState == kStateBendingY) ||
        (rw > kLocalLimit && FamilyOf(r.SectionFamily, {6, 7, 20})))
        return LoadText(kTextPlateExceeded);
    // In family 14 with a flange ratio of 1.2 and a web ratio of 1.4, the flange text is skipped
    // above and the web text is returned here.
    if (rw > kLocalLimit) return LoadText(kTextWebExceeded);
    return {};
}

void RES_Results::GetVerifLine1(std::string& line)
{
    using namespace verif_section;
    if (NotCheckableLine(1, line)) return;
    line.clear();
    if (!IsItemPresent(kItemLocalStability)) return;
    const CODE_Result& r = GetResultRecord();
    const double rw = snip::LocStabWeb(r);
    const double rf = snip::LocStabFlange(r);
    const bool web = r.WebLimits[kWebLimit] > 0.0;
    const bool flange = r.WebLimits[kFlangeLimit] > 0.0;
    const std::string webRatio = codefw::ValueText(*this, 0, rw);
    const std::string flangeRatio = codefw::ValueText(*this, 0, rf);
    if (web && flange)
        line = modulecore::SafeFormat(
            "%s: (hef/t)/Lam,uw = %s %c 1.0;    %s: (bef/tf)/Lam,uf = %s %c 1.0  [7]    ",
            {LoadText(kTextWeb), webRatio, LocalSign(rw), LoadText(kTextFlange), flangeRatio, LocalSign(rf)});
    else if (web)
        line = modulecore::SafeFormat("%s: (hef/t)/Lam,uw = %s %c 1.0  [7]    ",
                                      {LoadText(kTextWeb), webRatio, LocalSign(rw)});
    else if (flange)
        line = modulecore::SafeFormat("%s: (bef/tf)/Lam,uf = %s %c 1.0  [7]    ",
                                      {LoadText(kTextFlange), flangeRatio, LocalSign(rf)});
    // Appended even when neither plate has a positive limit, so the line can consist of the
    // conclusion alone.
    line += LocalStabilityConclusion();
}

void RES_Results::GetVerifLine2(std::string& line)
{
    using namespace verif_section;
    if (NotCheckableLine(2, line)) return;
    line.clear();
    const CODE_Result& r = GetResultRecord();
    // Both values must be 0 for the "no check" text. Index 0 with case 3 passes this test and
    // leaves the line empty at the range test below.
    if (r.StrengthIndex == 0 && r.StrengthCase == 0) {
        line = LoadText(kTextNoCheckOfKind);
        return;
    }
    // The range is tested before the cast, since index 0 would otherwise wrap round to a huge
    // position.
    if (r.StrengthIndex < 1 || r.StrengthIndex > static_cast<SHORT>(kStrengthRows.size())) return;
    const StrengthRow& row = kStrengthRows[static_cast<std::size_t>(r.StrengthIndex - 1)];
    line = codefw::CheckLine(*this, row.item, r.StrengthRatios[row.ratio], r.RatioLimit);
}

void RES_Results::GetVerifLine3(std::string& line)
{
    using namespace verif_section;
    if (NotCheckableLine(3, line)) return;
    line.clear();
    const CODE_Result& r = GetResultRecord();
    if (r.StrengthCase <= 0) return;
    // Cases 1 and 2 read the elastic pair from StrengthAux; every other positive case reads the
    // plastic pair from StrengthRatios. Item and ratio must switch together, or the line would
    // show one check's symbol with another's ratio.
    const bool elastic = r.StrengthCase == 1 || r.StrengthCase == 2;
    const SHORT firstItem = elastic ? kItemShearY : kItemShearYPlastic;
    const SHORT secondItem = elastic ? kItemShearZ : kItemShearZPlastic;
    const double first = elastic ? r.StrengthAux[0] : r.StrengthRatios[kShearYPlastic];
    const double second = elastic ? r.StrengthAux[1] : r.StrengthRatios[kShearZPlastic];
    // The first line keeps its separator even when the second is not shown.
    if (first > kPresentRatio)
        line = codefw::CheckLine(*this, firstItem, first, r.RatioLimit) + (elastic ? ";    " : "    ");
    // Appending works without the first check too, as the line was cleared and then holds the
    // second alone.
    if (second > kPresentRatio) line += codefw::CheckLine(*this, secondItem, second, r.RatioLimit);
}

}  // namespace steelru
