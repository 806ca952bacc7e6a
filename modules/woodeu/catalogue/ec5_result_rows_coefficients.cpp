// Rows 63 to 81: the coefficients, the fire design factors, and the factors and geometry of
// tapered, curved and pitched beams.
#include "common/timberfw/ec5_calc_record.h"
#include "modules/woodeu/catalogue/ec5_row_tables.h"
#include "common/timberfw/ec5_results_table.h"

namespace timberfw {
namespace {

constexpr ResultRow Factor(SHORT code, UINT symbol, double EC5_CalcRecord::*field, UINT description,
                           TextCell reference, Shown shown)
{
    return {code, kRowFiveColumns, Text(symbol), PlainField(field), kNoUnit, Text(description), reference, shown};
}

// The fire factors kmod,fi cite annex A in reduced properties and clause 4.2 otherwise.
constexpr TextCell FireFactorReference(const char* annex)
{
    return Pick(Choice::kReduced, Lit(annex), Lit("[EC5-1-2 , 4.2]"));
}

constexpr ResultRow kCoefficientRows[] = {
    Standing({63, kRowHeading, Text(21281), {}, kNoUnit, {}, {}, Shown::kAlways}),
    Factor(64, 21115, &EC5_CalcRecord::KhT, 21116, Text(21136), Shown::kResultsNoFire),
    Factor(65, 21121, &EC5_CalcRecord::KhY, 21116, Text(21136), Shown::kResultsNoFire),
    Factor(66, 21124, &EC5_CalcRecord::KhZ, 21116, Text(21136), Shown::kResultsNoFire),
    Factor(67, 21117, &EC5_CalcRecord::Kmod, 21118, Text(21137), Shown::kResultsNoFire),
    Factor(68, 21093, &EC5_CalcRecord::Km, 21094, Text(21126), Shown::kAlways),
    // The fire factors are formed with the fire section, before the checks.
    Standing(Factor(69, 21389, &EC5_CalcRecord::Kfi, 21390, Text(21427), Shown::kFire)),
    Standing(Factor(70, 21395, &EC5_CalcRecord::KmodFiM, 21396, FireFactorReference("[EC5-1-2 , A.3]"), Shown::kFire)),
    Standing(Factor(71, 21391, &EC5_CalcRecord::KmodFiC, 21392, FireFactorReference("[EC5-1-2 , A.4]"), Shown::kFire)),
    Standing(Factor(72, 21393, &EC5_CalcRecord::KmodFiT, 21394, FireFactorReference("[EC5-1-2 , A.5]"), Shown::kFire)),
    Factor(73, 21252, &EC5_CalcRecord::Kr, 21251, Text("[5.2.4(2)]"), Shown::kCurveTypeNot0),
    Factor(74, 21254, &EC5_CalcRecord::Kl, 21253, Text("[5.2.4(3)]"), Shown::kCurveTypeNot0),
    Factor(75, 21256, &EC5_CalcRecord::Kdis, 21255, Text("[5.2.4(5)]"), Shown::kCurveTypeNot0),
    Factor(76, 21258, &EC5_CalcRecord::Kvol, 21257, Text("[5.2.4(5)]"), Shown::kCurveTypeNot0),
    Factor(77, 21260, &EC5_CalcRecord::Kp, 21259, Text("[5.2.4(6)]"), Shown::kCurveTypeNot0),
    Factor(78, 21262, &EC5_CalcRecord::Kls, 21261, Text("[5.4.6]"), Shown::kResultsNoFire),
    {79, kRowFiveColumns, Text(21276), KindField(&EC5_CalcRecord::Hap, 1), kKindUnit, Text(21275), Text("[5.2.4]"),
     Shown::kCurveTypeNot0},
    {80, kRowFiveColumns, Text(21280), KindField(&EC5_CalcRecord::Rin, 1), kKindUnit, Text(21279), Text("[5.2.4]"),
     Shown::kCurveTypeAbove1},
    {81, kRowFiveColumns, Text(21278), PlainField(&EC5_CalcRecord::Alpha), UnitLiteral("deg"), Text(21277),
     Text("[5.2.4]"), Shown::kCurveTypeNot2},
};

}  // namespace

std::span<const ResultRow> CoefficientRows() { return kCoefficientRows; }

}  // namespace timberfw
