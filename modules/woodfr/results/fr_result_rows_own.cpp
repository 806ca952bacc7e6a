// The rows woodeu's table does not have, or has with another value: the torsion stresses, kl,
// kshape and km,alf, and the fire resistance as the run recorded it.
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_results_table.h"
#include "modules/woodfr/results/fr_result_rows_parts.h"

namespace woodfr {
namespace {

using timberfw::Choice;
using timberfw::EC5_CalcRecord;
using timberfw::Lit;
using timberfw::Pick;
using timberfw::Res;
using timberfw::ResultRow;
using timberfw::Shown;
using timberfw::Text;

// A torsion stress: its fire symbol and the fire reference in fire design.
constexpr ResultRow FrTorsionStress(SHORT code, const char* symbol, const char* fireSymbol,
                                    double EC5_CalcRecord::*field, UINT description, Shown shown)
{
    return {code,
            timberfw::kRowFiveColumns,
            Pick(Choice::kFire, Lit(fireSymbol), Lit(symbol)),
            timberfw::KindField(field, 9),
            timberfw::kKindUnit,
            Text(description),
            Pick(Choice::kFire, Res(21426), Lit("[6.1.8]")),
            shown};
}

// A factor: a plain number without unit.
constexpr ResultRow FrFactor(SHORT code, const char* symbol, double EC5_CalcRecord::*field, UINT description,
                             const char* reference, Shown shown)
{
    return {code,    timberfw::kRowFiveColumns, Text(symbol), timberfw::PlainField(field), timberfw::kNoUnit,
            Text(description), Text(reference), shown};
}

constexpr ResultRow kFrOwnRows[] = {
    timberfw::Standing({17, timberfw::kRowFiveColumns, Text(21359), timberfw::PlainField(&EC5_CalcRecord::FireTime),
                        timberfw::UnitLiteral("h"), Text(21360), Text(21405), Shown::kFire}),
    FrTorsionStress(55, "Tau tory,d", "Tau tory,d,fi", &EC5_CalcRecord::TauTorYd, 21484, Shown::kResultsTorsionY),
    FrTorsionStress(56, "Tau torz,d", "Tau torz,d,fi", &EC5_CalcRecord::TauTorZd, 21485, Shown::kResultsTorsionZ),
    FrFactor(69, "kl", &EC5_CalcRecord::KlLength, 24578, "[3.4.(4)]", Shown::kResultsNoFire),
    // kshape and km,alf read the straightness factor's description 21100, as the annex's table does.
    FrFactor(72, "kshape", &EC5_CalcRecord::KShape, 21100, "[6.1.8]", Shown::kResultsTorsion),
    FrFactor(77, "km,alf", &EC5_CalcRecord::KmAlf, 21100, "[6.4.2]", Shown::kCurveType0),
};

}  // namespace

std::span<const ResultRow> FrOwnRows() { return kFrOwnRows; }

}  // namespace woodfr
