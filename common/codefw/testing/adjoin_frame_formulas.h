// A made-up module's formulas for the adjoining walk: every far end but a free one weighs 1.0,
// an adjoining column I/L, a fixed end 50 and the ratios are cut at 50; its factor is the
// braced frame formula mu = sqrt((1 + 0.46(n + p) + 0.18 n p) / (1 + 0.93(n + p) + 0.71 n p)).
#pragma once

#include <cmath>

#include "common/codefw/adjoin/adjoin_formulas.h"

namespace adjointest {

inline constexpr codefw::RestraintRow kFreeOnly[] = {{codefw::kFarEndFree, 0.0, 0.0}};
inline constexpr codefw::AdjoinFormulas kFrameFormulas{
    .restraint = kFreeOnly, .otherRestraint = 1.0, .columnFactor = 1.0, .fixedRatio = 50.0, .ratioCap = 50.0};

inline double BracedFormula(double n, double p)
{
    return std::sqrt((1.0 + 0.46 * (n + p) + 0.18 * n * p) / (1.0 + 0.93 * (n + p) + 0.71 * n * p));
}

}  // namespace adjointest
