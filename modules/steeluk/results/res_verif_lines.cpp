// The four verification lines: the governing section-strength check (1), the shear checks (2),
// the governing flexural-buckling check (3) and the governing lateral-torsional check (4), each
// "formula = ratio c limit   clause" of the item that shows it. A buckling check whose
// resistance Pcy or Pcz is the section's Pc, its axis left out on purpose, says so after its
// formula.
#include <array>
#include <span>
#include <utility>

#include "common/codefw/calc/buckling_left_out.h"
#include "common/codefw/results/check_line.h"
#include "common/modulecore/safe_format.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/results/res_results.h"

namespace steeluk {
namespace verif_lines {
namespace {

// The compression resistances of buckling a check reads: Pcy (a = Fc/Pcy), Pcz (c = Fc/Pcz).
enum ReadsPc : unsigned char { kNoPc = 0, kPcy = 1, kPcz = 2, kPcyPcz = 3 };

// The item that shows a check and the ratio it is compared by, the same field column 2 prints.
struct VerifRow {
    SHORT item;
    double CODE_Result::*ratio;
    ReadsPc reads = kNoPc;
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
    {115, &CODE_Result::UfbN, kPcyPcz},
    {116, &CODE_Result::UfbNyMyA, kPcy},
    {117, &CODE_Result::UfbNzMzA, kPcz},
    {118, &CODE_Result::UfbNyMzA, kPcy},
    {119, &CODE_Result::UfbNyMyMzA, kPcy},
    {120, &CODE_Result::UfbNMyMzA, kPcyPcz},
    {121, &CODE_Result::UfbNyMyB, kPcy},
    {122, &CODE_Result::UfbNzMzB, kPcz},
    {123, &CODE_Result::UfbNyMzB, kPcy},
    {124, &CODE_Result::UfbNyMyMzB, kPcy},
    {125, &CODE_Result::UfbNMyMzB, kPcyPcz},
    {126, &CODE_Result::UfbNMyMz, kPcyPcz},
}};
// By GoverningLTB 1..6.
constexpr std::array<VerifRow, 6> kLateralRows{{
    {127, &CODE_Result::UfbMy},
    {128, &CODE_Result::UfbNzMyA, kPcz},
    {129, &CODE_Result::UfbNzMyMzA, kPcz},
    {130, &CODE_Result::UfbNzMyB, kPcz},
    {131, &CODE_Result::UfbNzMyMzB, kPcz},
    {132, &CODE_Result::UfbNMyMzLT, kPcz},
}};

constexpr VerifRow kShearY{112, &CODE_Result::UfsVy};
constexpr VerifRow kShearZ{113, &CODE_Result::UfsVz};
// The language texts of a group none of whose checks applies: they name the group.
constexpr int kTextNoStrengthCheck = 48;
constexpr int kTextNoBucklingCheck = 49;

// "(Pcz is the section's Pc: buckling about z not asked)", and the column of a row's formula.
constexpr int kTextSectionPc = 76;
constexpr SHORT kColumnFormula = 4;

// A shear ratio at or below this shows no line.
constexpr double kShearShown = 1e-6;
constexpr const char* kShearGap = "    ";

// A point failed in shear whose checks of the moments could not be evaluated (flag 0x2000): the
// line of a group those checks belong to says so, with the reason kept.
bool MomentChecksNotEvaluable(const CODE_Result& r) { return (r.Flags & kFlagMomentChecksNotEvaluable) != 0; }

// The note of each resistance the row reads whose axis the member leaves out of buckling: that
// axis's resistance is the section's Pc, the check made without buckling about it.
std::string LeftOutNotes(RES_Results& results, const VerifRow& row)
{
    const LONG flags = results.GetResultRecord().Flags;
    std::string notes;
    for (const auto& [reads, axis] : {std::pair{kPcy, "y"}, std::pair{kPcz, "z"}})
        if ((row.reads & reads) != 0 && codefw::LeftOutOfFlags(flags, *axis) != codefw::LeftOut::No)
            notes += " " + modulecore::SafeFormat(results.LoadText(kTextSectionPc), {axis, axis});
    return notes;
}

std::string RowLine(RES_Results& results, const VerifRow& row)
{
    const CODE_Result& r = results.GetResultRecord();
    std::string line = codefw::CheckLine(results, row.item, r.*row.ratio, r.RatioLimit);
    const std::string notes = LeftOutNotes(results, row);
    if (!notes.empty()) line.insert(results.GetItemText(row.item, kColumnFormula).size(), notes);
    return line;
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
