/*
 * Reads a point's input once, then checks it, or marks the point not checkable when the read
 * fails.
 */
#include "modules/steelru/calc/snip_check.h"

#include "modules/steelru/calc/check_driver.h"

namespace steelru {

int SnipCheck::Check()
{
    if (!ReadPointInput(access_, in_.HasCaseData(), input_)) return MarkNotCheckable(codefw::kReasonUnreadDefinition);
    return CheckPoint(input_, result_);
}

std::unique_ptr<codefw::CodeCheck> CreateSnipCheck(codefw::CheckAccessors& accessors)
{
    return std::make_unique<SnipCheck>(accessors);
}

}  // namespace steelru
