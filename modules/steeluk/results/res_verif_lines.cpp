// The four verification lines: the governing section-strength check (1), the shear checks (2),
// the governing flexural-buckling check (3) and the governing lateral-torsional check (4), each
// "formula = ratio c limit   clause" of the item that shows it.
#include <array>
#include <span>

#include "common/codefw/results/check_line.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/results/res_results.h"

namespace steeluk {
namespace verif_lines {
namespace {

// The item that shows a check and the ratio it is compared by, the same field column 2 prints.
struct VerifRow {
    SHORT item;
    double CODE_Result::*ratio;
};

// By GoverningUFS 1..8.
constexpr std::array<VerifRow, 8> kStrengthRows{{
    {104, &CODE_Result::UfsNt},
    {105, &CODE_Result::UfsNc},
    {106, &CODE_Result::UfsMy},
    {107, &CODE_Result::UfsMz},
    {108, &CODE_Result::UfsMyMz},
    {109, &CODE_Result::UfsNMy},
    {110, &CODE_Result::UfsNMz},
    {111, &CODE_Result::UfsNMyMz},
}};
// By GoverningUFB 1..12.
constexpr std::array<VerifRow, 12> kBucklingRows{{
    {115, &CODE_Result::UfbN},
    {116, &CODE_Result::UfbNyMyA},
    {117, &CODE_Result::UfbNzMzA},
    {118, &CODE_Result::UfbNyMzA},
    {119, &CODE_Result::UfbNyMyMzA},
    {120, &CODE_Result::UfbNMyMzA},
    {121, &CODE_Result::UfbNyMyB},
    {122, &CODE_Result::UfbNzMzB},
    {123, &CODE_Result::UfbNyMzB},
    {124, &CODE_Result::UfbNyMyMzB},
    {125, &CODE_Result::UfbNMyMzB},
    {126, &CODE_Result::UfbNMyMz},
}};
// By GoverningLTB 1..6.
constexpr std::array<VerifRow, 6> kLateralRows{{
    {127, &CODE_Result::UfbMy},
    {128, &CODE_Result::UfbNzMyA},
    {129, &CODE_Result::UfbNzMyMzA},
    {130, &CODE_Result::UfbNzMyB},
    {131, &CODE_Result::UfbNzMyMzB},
    {132, &CODE_Result::UfbNMyMzLT},
}};

constexpr VerifRow kShearY{112, &CODE_Result::UfsVy};
constexpr VerifRow kShearZ{113, &CODE_Result::UfsVz};
// The language texts of a group none of whose checks applies: they name the group.
constexpr int kTextNoStrengthCheck = 48;
constexpr int kTextNoBucklingCheck = 49;

// A shear ratio at or below this shows no line.
constexpr double kShearShown = 1e-6;
constexpr const char* kShearGap = "    ";

// A point failed in shear whose checks of the moments could not be evaluated (flag 0x2000): the
// line of a group those checks belong to says so, with the reason kept.
bool MomentChecksNotEvaluable(const CODE_Result& r) { return (r.Flags & kFlagMomentChecksNotEvaluable) != 0; }

std::string RowLine(RES_Results& results, const VerifRow& row)
{
    const CODE_Result& r = results.GetResultRecord();
    return codefw::CheckLine(results, row.item, r.*row.ratio, r.RatioLimit);
}

// The line of the row a selector names; empty for 0 or a selector beyond the rows.
std::string SelectedLine(RES_Results& results, std::span<const VerifRow> rows, SHORT selector)
{
    if (selector < 1 || static_cast<std::size_t>(selector) > rows.size()) return {};
    return RowLine(results, rows[static_cast<std::size_t>(selector - 1)]);
}

}  // namespace
}  // namespace verif_lines

void RES_Results::GetVerifLine1(std::string& line)
{
    if (NotCheckableLine(1, line)) return;
    const CODE_Result& r = GetResultRecord();
    if (verif_lines::MomentChecksNotEvaluable(r) && r.NotCheckableReason() == kReasonSectionStrengthNotEvaluable)
        line = NotCheckableText(r.NotCheckableReason());
    else if (r.GoverningUFS == 0 && r.GoverningShear == 0)
        line = LoadText(verif_lines::kTextNoStrengthCheck);
    else
        line = verif_lines::SelectedLine(*this, verif_lines::kStrengthRows, r.GoverningUFS);
}

// Both shear checks, each when its ratio shows; the index of the governing one plays no part.
void RES_Results::GetVerifLine2(std::string& line)
{
    if (NotCheckableLine(2, line)) return;
    const CODE_Result& r = GetResultRecord();
    line.clear();
    if (r.UfsVy > verif_lines::kShearShown) line = verif_lines::RowLine(*this, verif_lines::kShearY) + verif_lines::kShearGap;
    if (r.UfsVz > verif_lines::kShearShown) line += verif_lines::RowLine(*this, verif_lines::kShearZ);
}

void RES_Results::GetVerifLine3(std::string& line)
{
    if (NotCheckableLine(3, line)) return;
    const CODE_Result& r = GetResultRecord();
    if (verif_lines::MomentChecksNotEvaluable(r) && (r.Flags & kFlagNoMemberBuckling) == 0)
        line = NotCheckableText(r.NotCheckableReason());
    else if (r.GoverningUFB == 0 && r.GoverningLTB == 0)
        line = LoadText(verif_lines::kTextNoBucklingCheck);
    else
        line = verif_lines::SelectedLine(*this, verif_lines::kBucklingRows, r.GoverningUFB);
}

void RES_Results::GetVerifLine4(std::string& line)
{
    if (NotCheckableLine(4, line)) return;
    const CODE_Result& r = GetResultRecord();
    if (verif_lines::MomentChecksNotEvaluable(r) && (r.Flags & kFlagNoLateralBuckling) == 0)
        line = NotCheckableText(r.NotCheckableReason());
    else
        line = verif_lines::SelectedLine(*this, verif_lines::kLateralRows, r.GoverningLTB);
}

}  // namespace steeluk
