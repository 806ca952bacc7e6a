// Rows 14 to 35: the fire design data, shown only in fire design.
#include "common/timberfw/ec5_calc_record.h"
#include "modules/woodeu/catalogue/ec5_row_tables.h"
#include "common/timberfw/ec5_results_table.h"
#include "hostapi/memb_definition.h"

namespace timberfw {
namespace {

// Row 16: the one-dimensional rate with round corners in reduced properties, else the notional
// rate; stored in m/min, shown in mm/min.
double CharringRate(const RowInputs& in)
{
    const bool rounded = in.record.FireReducedProps == 1 && in.record.FireRoundCorners == 1;
    return (rounded ? in.record.FireBeta0 : in.record.FireBetaN) * 1000.0;
}
double FireResistance(const RowInputs& in) { return in.definition.Fire_resist; }
double SurfaceProtection(const RowInputs& in) { return in.definition.Fire_surfprot; }

// Most fire rows cite the reduced-properties method or the reduced cross-section method.
constexpr TextCell kMethodReference = Pick(Choice::kReduced, 21414, 21405);

constexpr ResultRow FireLength(SHORT code, UINT symbol, double EC5_CalcRecord::*field, UINT description, Shown shown)
{
    return {code, kRowFiveColumns, Text(symbol), KindField(field, 1), kKindUnit, Text(description), kMethodReference,
            shown};
}

constexpr ResultRow SideProtection(SHORT code, UINT symbol, Choice side)
{
    return {code,    kRowFiveColumns, Text(symbol),         State(Pick(side, 21365, 21366)),
            kNoUnit, Text(21367),     kMethodReference, Shown::kFire};
}

// Formed with the fire section, before the checks: they stand beside a run that stopped there.
constexpr ResultRow kFireRowsAsWritten[] = {
    {14, kRowHeading, Text(21351), {}, kNoUnit, {}, {}, Shown::kFire},
    {15, kRowFiveColumns, Text(21352), {}, kNoUnit, Pick(Choice::kFireMethod, 21353, 21354, 21355), kMethodReference,
     Shown::kFire},
    {16, kRowFiveColumns, Pick(Choice::kRoundedReduced, 21356, 21357), PlainComputed(CharringRate),
     UnitLiteral("mm/min"), Text(21358), Pick(Choice::kRoundedReduced, 21416, 21415), Shown::kFire},
    {17, kRowFiveColumns, Text(21359), PlainComputed(FireResistance), UnitLiteral("h"), Text(21360), Text(21405),
     Shown::kFire},
    {18, kRowFiveColumns, Text("tsurf"), PlainComputed(SurfaceProtection), UnitLiteral("min"), Text(24578),
     Text(21405), Shown::kFire},
    SideProtection(19, 21361, Choice::kSide1),
    SideProtection(20, 21362, Choice::kSide3),
    SideProtection(21, 21364, Choice::kSide2),
    SideProtection(22, 21363, Choice::kSide0),
    {23, kRowFiveColumns, Text(21368), State(Pick(Choice::kMoistureFull, 21370, 21371)), kNoUnit, Text(21369),
     kMethodReference, Shown::kFireSection44},
    {24, kRowFiveColumns, Text(21372), KindField(&EC5_CalcRecord::FireCornerR, 1), kKindUnit, Text(21373),
     Text(21417), Shown::kFireRounded},
    {25, kRowFiveColumns, Text(21374), KindField(&EC5_CalcRecord::FireDchar, 1), kKindUnit,
     Pick(Choice::kReduced, 21377, 21375), Pick(Choice::kReduced, 21409, 21404), Shown::kFire},
    {26, kRowFiveColumns, Text(21376), KindField(&EC5_CalcRecord::FireDef, 1), kKindUnit, Text(21377), Text(21406),
     Shown::kFireSection},
    FireLength(27, 21378, &EC5_CalcRecord::FireB1, 21379, Shown::kFire),
    FireLength(28, 21399, &EC5_CalcRecord::FirePartB1b, 21400, Shown::kFireSection44),
    FireLength(29, 21397, &EC5_CalcRecord::FirePartB1a, 21398, Shown::kFireSection44),
    FireLength(30, 21380, &EC5_CalcRecord::FireH1, 21381, Shown::kFire),
    FireLength(31, 21401, &EC5_CalcRecord::FireGap1, 21402, Shown::kFireSection44),
    // Area and second moments: converted to cm2 and cm4, formatted as lengths.
    {32, kRowFiveColumns, Text(21382), KindField(&EC5_CalcRecord::FireA1, 2, 1), kKindUnit, Text(21383),
     kMethodReference, Shown::kFire},
    {33, kRowFiveColumns, Text(21384), KindField(&EC5_CalcRecord::FireIy1, 4, 1), kKindUnit, Text(21385),
     kMethodReference, Shown::kFire},
    {34, kRowFiveColumns, Text(21386), KindField(&EC5_CalcRecord::FireIz1, 4, 1), kKindUnit, Text(21385),
     kMethodReference, Shown::kFire},
    {35, kRowFiveColumns, Text(21387), KindField(&EC5_CalcRecord::FirePerimeter, 1), kKindUnit, Text(21388),
     Text(21414), Shown::kFireReduced},
};

constexpr auto kFireRows = StandingRows(kFireRowsAsWritten);

}  // namespace

std::span<const ResultRow> FireRows() { return kFireRows; }

}  // namespace timberfw
