// Verification lines of the section: width-thickness ratios (1), strength (2) and shear (3).
#include <array>

#include "common/modulecore/safe_format.h"
#include "modules/steeljp/results/check_line.h"
#include "modules/steeljp/results/res_results.h"
#include "modules/steeljp/results/result_item.h"

namespace steeljp {

namespace {

constexpr SHORT kItemFlangeCheck = 69;
constexpr SHORT kItemWebCheck = 70;
constexpr SHORT kItemEquivalent = 79;
constexpr SHORT kItemShearY = 80;
constexpr SHORT kItemShearZ = 81;

// Language strings.
constexpr int kTextWeb = 21262;
constexpr int kTextFlange = 21297;
constexpr int kTextSlenderFailed = 21236;   // verdict: slenderness limit exceeded
constexpr int kTextLimitNotMet = 21298;     // verdict: width-thickness limit exceeded
constexpr int kClassSlenderFailed = 21300;
constexpr int kClassLimitNotMet = 21285;
constexpr int kClassWithinLimits = 21286;

// A width-thickness ratio of exactly its limit is still within it.
constexpr double kWidthThicknessLimit = 1.000001;
constexpr double kPresentStress = 1e-6;

// The section ratios that sectionCase 1..8 names, with the items that show them.
struct SectionCaseRow {
    SHORT item;
    double CODE_Result::*ratio;
};
constexpr std::array<SectionCaseRow, 8> kSectionCases{{
    {71, &CODE_Result::ufsNt},
    {72, &CODE_Result::ufsNc},
    {73, &CODE_Result::ufsMy},
    {74, &CODE_Result::ufsMz},
    {75, &CODE_Result::ufsMyMz},
    {76, &CODE_Result::ufsNMy},
    {77, &CODE_Result::ufsNMz},
    {78, &CODE_Result::ufsNMyMz},
}};

std::string Char(double check) { return {ComparisonChar(check, kWidthThicknessLimit)}; }

}  // namespace

std::string RES_Results::WidthThicknessClass()
{
    const std::string flange = GetItemText(kItemFlangeCheck, 3);
    const std::string web = GetItemText(kItemWebCheck, 3);
    const auto either = [&](int id) {
        const std::string text = LoadText(id);
        return flange == text || web == text;
    };
    if (either(kTextSlenderFailed)) return LoadText(kClassSlenderFailed);
    if (either(kTextLimitNotMet)) return LoadText(kClassLimitNotMet);
    return LoadText(kClassWithinLimits);
}

void RES_Results::GetVerifLine1(std::string& line)
{
    if (NotCheckableLine(1, line)) return;
    line.clear();
    if (!IsItemPresent(kItemFlangeCheck) && !IsItemPresent(kItemWebCheck)) return;
    const CODE_Result& r = GetResultRecord();
    const bool web = r.webRatioMax > 0.0;
    const bool flange = r.flangeRatioMax > 0.0;
    const std::string webRatio = ValueText(*this, 0, r.webRatio);
    const std::string webMax = ValueText(*this, 0, r.webRatioMax);
    const std::string flangeRatio = ValueText(*this, 0, r.flangeRatio);
    const std::string flangeMax = ValueText(*this, 0, r.flangeRatioMax);
    if (web && flange)
        line = modulecore::SafeFormat(
            "%s : d/tw = %s %c %s = (d/tw),max;   %s : b/tf = %s %c %s = (b/tf),max  [8]     ",
            {LoadText(kTextWeb), webRatio, Char(r.webCheck), webMax, LoadText(kTextFlange), flangeRatio,
             Char(r.flangeCheck), flangeMax});
    else if (web)
        line = modulecore::SafeFormat("%s : d/tw = %s %c %s = (d/tw),max;  [8]     ",
                                      {LoadText(kTextWeb), webRatio, Char(r.webCheck), webMax});
    else if (flange)
        line = modulecore::SafeFormat("%s : b/tf = %s %c %s = (b/tf),max [8]     ",
                                      {LoadText(kTextFlange), flangeRatio, Char(r.flangeCheck), flangeMax});
    line += WidthThicknessClass();
}

void RES_Results::GetVerifLine2(std::string& line)
{
    if (NotCheckableLine(2, line)) return;
    line.clear();
    const CODE_Result& r = GetResultRecord();
    if (r.sectionCase == 0 && r.shearCase == 0) {
        line = FallbackLine(*this);
    } else if (r.sectionCase >= 1 && r.sectionCase <= static_cast<SHORT>(kSectionCases.size())) {
        const SectionCaseRow& row = kSectionCases[static_cast<std::size_t>(r.sectionCase - 1)];
        line = CheckLine(*this, row.item, r.*row.ratio);
    }
    // The equivalent stress is checked beside whichever ratio governs.
    if (r.ufsEq > kPresentStress) {
        if (!line.empty()) line += kCheckJoint;
        line += CheckLine(*this, kItemEquivalent, r.ufsEq);
    }
}

void RES_Results::GetVerifLine3(std::string& line)
{
    if (NotCheckableLine(3, line)) return;
    line.clear();
    const CODE_Result& r = GetResultRecord();
    if (r.shearCase < 1) return;
    if (r.ufsQy > kPresentStress) line = OpenCheckLine(*this, kItemShearY, r.ufsQy);
    if (r.ufsQz > kPresentStress) line += CheckLine(*this, kItemShearZ, r.ufsQz);
}

}  // namespace steeljp
