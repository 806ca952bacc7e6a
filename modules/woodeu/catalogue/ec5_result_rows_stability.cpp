// Rows 82 to 105: flexural buckling about y and z, lateral buckling and the governing ratio.
#include <cmath>
#include <limits>

#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_check_flags.h"
#include "modules/woodeu/catalogue/ec5_row_tables.h"
#include "common/timberfw/ec5_results_table.h"
#include "hostapi/memb_definition.h"

namespace timberfw {
namespace {

// The buckling lengths of the definition, already lengths once the results object has read it.
double BucklingLengthY(const RowInputs& in) { return in.definition.LengthFactor[0]; }
double BucklingLengthZ(const RowInputs& in) { return in.definition.LengthFactor[1]; }
// A built-up column shows the length of a single part.
double EffectiveLengthY(const RowInputs& in)
{
    return in.record.BuckLay != 0.0 ? in.record.BuckLay : in.record.BuckLefy;
}
double EffectiveLengthZ(const RowInputs& in)
{
    return in.record.BuckLaz != 0.0 ? in.record.BuckLaz : in.record.BuckLefz;
}
// A run that stopped has no governing ratio: whatever the record holds, the cell stays empty.
double GoverningRatio(const RowInputs& in)
{
    if (RunStopped(in.record.CheckFlags)) return std::numeric_limits<double>::quiet_NaN();
    return std::fabs(in.record.MaxRatio);
}

constexpr ResultRow Plain(SHORT code, UINT symbol, double EC5_CalcRecord::*field, UINT description, UINT reference,
                          Shown shown)
{
    return {code, kRowFiveColumns, Text(symbol), PlainField(field), kNoUnit, Text(description), Text(reference), shown};
}

constexpr ResultRow WithKind(SHORT code, UINT symbol, ValueSource value, UINT description, UINT reference, Shown shown)
{
    return {code, kRowFiveColumns, Text(symbol), value, kKindUnit, Text(description), Text(reference), shown};
}

constexpr ResultRow Heading(SHORT code, SHORT group, UINT text, Shown shown)
{
    return {code, group, Text(text), {}, kNoUnit, {}, {}, shown};
}

constexpr ResultRow kStabilityRows[] = {
    Heading(82, kRowHeading, 21064, Shown::kBuckling),
    Heading(83, kRowFullWidth, 21067, Shown::kBucklingY),
    WithKind(84, 21070, KindComputed(BucklingLengthY, 5), 21079, 21127, Shown::kBucklingY),
    {85, kRowFiveColumns, Pick(Choice::kBuiltUpY, 21287, 21072), KindComputed(EffectiveLengthY, 5), kKindUnit,
     Pick(Choice::kBuiltUpY, 21289, 21080), Pick(Choice::kBuiltUpY, 21290, 21127), Shown::kBucklingY},
    {86, kRowFiveColumns, Pick(Choice::kBuiltUpY, 21284, 21065), PlainField(&EC5_CalcRecord::LambdaY), kNoUnit,
     Pick(Choice::kBuiltUpY, 21286, 21078), Pick(Choice::kBuiltUpY, 21290, 21127), Shown::kBucklingY},
    WithKind(87, 21097, KindField(&EC5_CalcRecord::SigCrY, 9), 21098, 21128, Shown::kBucklingY),
    Plain(88, 21095, &EC5_CalcRecord::LamRelY, 21096, 21128, Shown::kBucklingY),
    Plain(89, 21074, &EC5_CalcRecord::Ky, 21081, 21129, Shown::kBucklingY),
    Plain(90, 21076, &EC5_CalcRecord::Kcy, 21082, 21130, Shown::kBucklingY),
    Heading(91, kRowFullWidth, 21068, Shown::kBucklingZ),
    WithKind(92, 21071, KindComputed(BucklingLengthZ, 5), 21079, 21127, Shown::kBucklingZ),
    {93, kRowFiveColumns, Pick(Choice::kBuiltUpZ, 21288, 21073), KindComputed(EffectiveLengthZ, 5), kKindUnit,
     Pick(Choice::kBuiltUpZ, 21289, 21080), Pick(Choice::kBuiltUpZ, 21290, 21127), Shown::kBucklingZ},
    {94, kRowFiveColumns, Pick(Choice::kBuiltUpZ, 21285, 21066), PlainField(&EC5_CalcRecord::LambdaZ), kNoUnit,
     Pick(Choice::kBuiltUpZ, 21286, 21078), Pick(Choice::kBuiltUpZ, 21290, 21127), Shown::kBucklingZ},
    WithKind(95, 21102, KindField(&EC5_CalcRecord::SigCrZ, 9), 21098, 21128, Shown::kBucklingZ),
    Plain(96, 21101, &EC5_CalcRecord::LamRelZ, 21096, 21128, Shown::kBucklingZ),
    Plain(97, 21075, &EC5_CalcRecord::Kz, 21081, 21129, Shown::kBucklingZ),
    Plain(98, 21077, &EC5_CalcRecord::Kcz, 21082, 21130, Shown::kBucklingZ),
    Heading(99, kRowHeading, 21083, Shown::kLateralBuckling),
    WithKind(100, 21085, KindField(&EC5_CalcRecord::LatLef, 5), 21088, 21131, Shown::kLateralBuckling),
    WithKind(101, 21084, KindField(&EC5_CalcRecord::LatSigMcrit, 9), 21086, 21131, Shown::kLateralBuckling),
    Plain(102, 21103, &EC5_CalcRecord::LatLambdaRel, 21104, 21132, Shown::kLateralBuckling),
    Plain(103, 21105, &EC5_CalcRecord::KCrit, 21087, 21133, Shown::kLateralBuckling),
    // The governing ratio and the verdict stand, saying why where the run stopped.
    Standing(Heading(104, kRowHeading, 21090, Shown::kResults)),
    Standing({105, kRowFiveColumns, Text(21091), PlainComputed(GoverningRatio), kNoUnit, Text(21092),
              {Choice::kFirst, {TextSource{TextKind::kMemberVerdict, 0, nullptr}}}, Shown::kResults}),
};

}  // namespace

std::span<const ResultRow> StabilityRows() { return kStabilityRows; }

}  // namespace timberfw
