#include "common/codefw/results/buckling_left_out_line.h"

#include "common/modulecore/safe_format.h"

namespace codefw {

std::string BucklingLeftOutLine(const INT_ForResults& results, LONG flags, char axis)
{
    const LeftOut why = LeftOutOfFlags(flags, axis);
    if (why == LeftOut::No) return {};
    const LONG text = why == LeftOut::FactorZero ? kTextLeftOutFactorZero : kTextLeftOutNoBucklingType;
    return modulecore::SafeFormat(results.LoadText(text), {std::string(1, axis)});
}

}  // namespace codefw
