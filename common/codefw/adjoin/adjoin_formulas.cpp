/*
 * Holds the chart coefficients and finds one by a linear search on the far-end code.
 */
#include "common/codefw/adjoin/adjoin_formulas.h"

namespace codefw {
namespace {

constexpr RestraintRow kChartRestraint[] = {
    {kFarEndFree, 0.0, 0.0},
    {kFarEndPinned, 3.0, 3.0},
    {kFarEndFixed, 4.0, 4.0},
    {kFarEndBySway, 2.0, 6.0},
};

}  // namespace

// Constant initialization makes the table ready before any dynamic initializer in another file
// uses it.
constinit const AdjoinFormulas kChartFormulas{.restraint = kChartRestraint};

double RestraintFactor(const AdjoinFormulas& formulas, SHORT code, bool sway)
{
    for (const RestraintRow& row : formulas.restraint)
        if (row.code == code) return sway ? row.sway : row.braced;
    return formulas.otherRestraint;
}

}  // namespace codefw
