// Verification lines of the member: slenderness (4) and the buckling interactions (5, 6).
#include <array>

#include "common/modulecore/safe_format.h"
#include "modules/steeljp/results/check_line.h"
#include "modules/steeljp/results/res_results.h"
#include "modules/steeljp/tables/value_ids.h"

namespace steeljp {

namespace {

constexpr SHORT kItemSlenderness = 83;
constexpr SHORT kItemLamY = 29;
constexpr SHORT kItemLamYMax = 30;
constexpr SHORT kItemLamZ = 37;
constexpr SHORT kItemLamZMax = 38;

constexpr double kPresent = 1e-6;

struct MemberCaseRow {
    SHORT item;
    double CODE_Result::*ratio;
};

// The member ratios that memberCase 1..8 names, with the items that show them.
constexpr std::array<MemberCaseRow, 8> kFirstRow{{
    {84, &CODE_Result::ufbN},
    {85, &CODE_Result::ufbMy},
    {86, &CODE_Result::ufbMyMz},
    {87, &CODE_Result::ufbNcMy1},
    {89, &CODE_Result::ufbNtMy1},
    {91, &CODE_Result::ufbNcMz1},
    {93, &CODE_Result::ufbNcMyMz1},
    {95, &CODE_Result::ufbNtMyMz1},
}};

// The same for memberCase2 1..5.
constexpr std::array<MemberCaseRow, 5> kSecondRow{{
    {88, &CODE_Result::ufbNcMy2},
    {90, &CODE_Result::ufbNtMy2},
    {92, &CODE_Result::ufbNcMz2},
    {94, &CODE_Result::ufbNcMyMz2},
    {96, &CODE_Result::ufbNtMyMz2},
}};

// The check line of the row a case selects; empty for case 0 or a case outside the table.
template <std::size_t N>
std::string CaseLine(TAB_Results& results, const std::array<MemberCaseRow, N>& rows, SHORT memberCase)
{
    if (memberCase < 1 || static_cast<std::size_t>(memberCase) > N) return {};
    const MemberCaseRow& row = rows[static_cast<std::size_t>(memberCase - 1)];
    return CheckLine(results, row.item, AijRecord(results).*row.ratio);
}

}  // namespace

std::string RES_Results::SlendernessPart(SHORT lamItem, SHORT maxItem, double lam, double lamMax)
{
    const char comparison[2] = {ComparisonChar(lam, lamMax), '\0'};
    return modulecore::SafeFormat("%s = %s %c %s = %s", {GetItemText(lamItem, 1), GetItemText(lamItem, 2), comparison,
                                                         GetItemText(maxItem, 2), GetItemText(maxItem, 1)});
}

void RES_Results::GetVerifLine4(std::string& line)
{
    if (NotCheckableLine(4, line)) return;
    line.clear();
    if (!IsItemPresent(kItemSlenderness) || !(GetValue(kValueN) > kPresent)) return;
    const CODE_Result& r = GetResultRecord();
    const std::string clause = GetItemText(kItemSlenderness, 5);
    if (r.buckY == 1) {
        line = SlendernessPart(kItemLamY, kItemLamYMax, r.lamY, r.lamYMax);
        if (r.buckZ == 1) line += "          " + SlendernessPart(kItemLamZ, kItemLamZMax, r.lamZ, r.lamZMax);
    } else {
        line = SlendernessPart(kItemLamZ, kItemLamZMax, r.lamZ, r.lamZMax);
    }
    line += "    " + clause;
}

void RES_Results::GetVerifLine5(std::string& line)
{
    if (NotCheckableLine(5, line)) return;
    const CODE_Result& r = GetResultRecord();
    if (r.memberCase == 0 && r.memberCase2 == 0 && !IsItemPresent(kItemSlenderness)) {
        line = FallbackLine(*this);
        return;
    }
    line = CaseLine(*this, kFirstRow, r.memberCase);
}

void RES_Results::GetVerifLine6(std::string& line)
{
    if (NotCheckableLine(6, line)) return;
    line = CaseLine(*this, kSecondRow, GetResultRecord().memberCase2);
}

}  // namespace steeljp
