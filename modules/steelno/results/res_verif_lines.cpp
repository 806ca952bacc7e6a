// The four verification lines: the governing cross-section check of axial force and bending (1),
// the governing shear check (2), the governing member-stability check (3) and the lateral-torsional
// stability check (4), each "formula = ratio c limit   clause" of the item that shows it.
#include <array>
#include <span>

#include "common/codefw/results/check_line.h"
#include "modules/steelno/results/res_results.h"

namespace steelno {
namespace verif_lines {
namespace {

// The item that shows a check and the ratio it is compared by, the same field column 2 prints.
struct VerifRow {
    SHORT item;
    double CODE_Result::*ratio;
};

// By UfsGoverning 1..6.
constexpr std::array<VerifRow, 6> kSectionRows{{
    {84, &CODE_Result::UfsN},
    {85, &CODE_Result::UfsMy},
    {86, &CODE_Result::UfsMz},
    {87, &CODE_Result::UfsNMy},
    {88, &CODE_Result::UfsNMz},
    {89, &CODE_Result::UfsBiax},
}};
// By UfsShearGoverning 1..5.
constexpr std::array<VerifRow, 5> kShearRows{{
    {90, &CODE_Result::UfsVy},
    {91, &CODE_Result::UfsVz},
    {92, &CODE_Result::UfsMyVz},
    {93, &CODE_Result::UfsMzVy},
    {94, &CODE_Result::UfsNMyVz},
}};
// By UfbGoverning 1..4.
constexpr std::array<VerifRow, 4> kStabilityRows{{
    {96, &CODE_Result::UfbN},
    {97, &CODE_Result::UfbMy},
    {98, &CODE_Result::UfbMyMz},
    {99, &CODE_Result::UfbNM},
}};
// By UfbLtActive 1.
constexpr std::array<VerifRow, 1> kLateralRows{{
    {100, &CODE_Result::UfbNMLt},
}};

// The line of the row a selector names; empty for 0 or a selector beyond the rows.
std::string SelectedLine(RES_Results& results, std::span<const VerifRow> rows, SHORT selector)
{
    if (selector < 1 || static_cast<std::size_t>(selector) > rows.size()) return {};
    const VerifRow& row = rows[static_cast<std::size_t>(selector - 1)];
    const CODE_Result& r = results.GetResultRecord();
    return codefw::CheckLine(results, row.item, r.*row.ratio, r.RatioLimit);
}

}  // namespace
}  // namespace verif_lines

void RES_Results::GetVerifLine1(std::string& line)
{
    if (NotCheckableLine(1, line)) return;
    const CODE_Result& r = GetResultRecord();
    if (r.UfsGoverning == 0 && r.UfsShearGoverning == 0)
        line = NoCheckLine();
    else
        line = verif_lines::SelectedLine(*this, verif_lines::kSectionRows, r.UfsGoverning);
}

void RES_Results::GetVerifLine2(std::string& line)
{
    if (NotCheckableLine(2, line)) return;
    line = verif_lines::SelectedLine(*this, verif_lines::kShearRows, GetResultRecord().UfsShearGoverning);
}

void RES_Results::GetVerifLine3(std::string& line)
{
    if (NotCheckableLine(3, line)) return;
    const CODE_Result& r = GetResultRecord();
    if (r.UfbGoverning == 0 && r.UfbLtActive == 0)
        line = NoCheckLine();
    else
        line = verif_lines::SelectedLine(*this, verif_lines::kStabilityRows, r.UfbGoverning);
}

void RES_Results::GetVerifLine4(std::string& line)
{
    if (NotCheckableLine(4, line)) return;
    line = verif_lines::SelectedLine(*this, verif_lines::kLateralRows, GetResultRecord().UfbLtActive);
}

}  // namespace steelno
