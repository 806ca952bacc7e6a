// Verification lines of the member: limit slenderness (4), the governing stability check (5)
// and the second, out-of-plane or biaxial, stability check (6).
#include <array>

#include "common/codefw/results/check_line.h"
#include "common/modulecore/safe_format.h"
#include "modules/steelru/results/res_results.h"

namespace steelru {
namespace verif_member {
namespace {

constexpr SHORT kItemSlenderness = 114;
constexpr SHORT kItemLamY = 65;
constexpr SHORT kItemLamYMax = 66;
constexpr SHORT kItemLamZ = 77;
constexpr SHORT kItemLamZMax = 78;

constexpr unsigned kValueN = 0;  // host force value: N, positive in compression
constexpr double kCompressed = 1e-6;

struct StabilityRow {
    SHORT item;
    std::size_t ratio;  // element of StabilityRatios or StabilityAux
};

// The ratio of StabilityRatios that StabilityIndex 1..6 names, with the item that shows it.
constexpr std::array<StabilityRow, 6> kGoverningRows{{
    {115, 1},
    {116, 0},
    {117, 2},
    {118, 3},
    {119, 4},
    {120, 5},
}};

// The ratio of StabilityAux that StabilityCase 1..5 names.
constexpr std::array<StabilityRow, 5> kSecondRows{{
    {121, 0},
    {122, 1},
    {123, 2},
    {124, 3},
    {125, 4},
}};

// The row a case selects; null for 0 or a case beyond the table.
template <std::size_t N>
const StabilityRow* RowOf(const std::array<StabilityRow, N>& rows, SHORT number)
{
    if (number < 1 || static_cast<std::size_t>(number) > N) return nullptr;
    return &rows[static_cast<std::size_t>(number - 1)];
}

}  // namespace
}  // namespace verif_member

std::string RES_Results::SlendernessPart(std::string_view pattern, SHORT lamItem, SHORT maxItem, double lam,
                                         double lamMax)
{
    const char comparison[2] = {codefw::ComparisonChar(lam, lamMax), '\0'};
    return modulecore::SafeFormat(pattern, {GetItemText(lamItem, 2), comparison, GetItemText(maxItem, 2)});
}

void RES_Results::GetVerifLine4(std::string& line)
{
    using namespace verif_member;
    if (NotCheckableLine(4, line)) return;
    line.clear();
    if (!IsItemPresent(kItemSlenderness)) return;
    const CODE_Result& r = GetResultRecord();
    const std::string y =
        SlendernessPart("Lamy = %s %c Lamy,max = %s", kItemLamY, kItemLamYMax, r.LambdaY, r.LimitSlendernessY);
    const std::string z =
        SlendernessPart("Lamz = %s %c Lamz,max = %s", kItemLamZ, kItemLamZMax, r.LambdaZ, r.LimitSlendernessZ);
    const bool compressed = GetValue(kValueN) > kCompressed;
    if (!compressed || (r.BucklingOnY == 1 && r.BucklingOnZ == 1))
        line = y + "          " + z;
    else
        line = r.BucklingOnY == 1 ? y : z;
}

void RES_Results::GetVerifLine5(std::string& line)
{
    using namespace verif_member;
    if (NotCheckableLine(5, line)) return;
    line.clear();
    const CODE_Result& r = GetResultRecord();
    if (r.StabilityIndex == 0 && r.StabilityCase == 0 && !IsItemPresent(kItemSlenderness)) {
        line = LoadText(kTextNoCheckOfKind);
        return;
    }
    if (const StabilityRow* row = RowOf(kGoverningRows, r.StabilityIndex))
        line = codefw::CheckLine(*this, row->item, r.StabilityRatios[row->ratio], r.RatioLimit);
}

void RES_Results::GetVerifLine6(std::string& line)
{
    using namespace verif_member;
    if (NotCheckableLine(6, line)) return;
    line.clear();
    const CODE_Result& r = GetResultRecord();
    if (const StabilityRow* row = RowOf(kSecondRows, r.StabilityCase))
        line = codefw::CheckLine(*this, row->item, r.StabilityAux[row->ratio], r.RatioLimit);
}

}  // namespace steelru
