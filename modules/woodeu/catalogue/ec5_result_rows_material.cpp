// Rows 0 to 13: the column headings, the material values asked from the host, and the service
// data of the member.
#include <iterator>

#include "common/timberfw/ec5_calc_record.h"
#include "modules/woodeu/catalogue/ec5_row_tables.h"
#include "common/timberfw/ec5_results_table.h"
#include "hostapi/memb_definition.h"

namespace timberfw {
namespace {

// Fire design values are not factored: gamma_M is 1.0 there.
double MaterialFactor(const RowInputs& in) { return in.record.IsFire != 0 ? 1.0 : in.definition.gammaM0; }

// Material values: value and unit of kind 9 (MPa), asked from the host by datum id.
constexpr ResultRow Material(SHORT code, UINT symbol, LONG datum, UINT description)
{
    return Standing({code, kRowFiveColumns, Text(symbol), KindDatum(datum, 9), kKindUnit, Text(description),
                     Text("[3.1.2]"), Shown::kAlways});
}

constexpr ResultRow kMaterialRows[] = {
    Standing({0, kRowTitles, {}, {}, kNoUnit, {}, {}, Shown::kAlways}),  // its cells are the column headings
    Standing({1, kRowFiveColumns, Text("gM"), PlainComputed(MaterialFactor), kNoUnit, Text(24579), Text("[2.3.3.2]"),
              Shown::kAlways}),
    Material(2, 21235, 15, 21242),  // f_m,k
    Material(3, 21234, 16, 21241),  // f_t,0,k
    Material(4, 21233, 5, 21240),   // f_c,0,k
    Material(5, 21236, 19, 21243),  // f_v,k
    Material(6, 21247, 17, 21249),  // f_t,90,k
    Material(7, 21248, 18, 21250),  // f_c,90,k
    Material(8, 21237, 2, 21244),   // E_0,mean
    Material(9, 21238, 11, 21245),  // E_0,05
    Material(10, 21239, 3, 21246),  // G_mean
    {11, kRowFiveColumns, Text(21106), State(Pick(Choice::kShortTerm, 21107, 21108)), kNoUnit, Text(21089),
     Text(21134), Shown::kNever},
    Standing({12, kRowFiveColumns, Text(21109), State(Pick(Choice::kServiceClass, 21111, 21112, 21113)), kNoUnit,
              Text(21114), Text(21135), Shown::kAlways}),
    {13, kRowFiveColumns, Text(21099), PlainField(&EC5_CalcRecord::BetaC), kNoUnit, Text(21100), Text(21127),
     Shown::kAlways},
};

}  // namespace

std::span<const ResultRow> MaterialRows() { return kMaterialRows; }

}  // namespace timberfw
