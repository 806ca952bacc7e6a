#include "modules/steelru/calc/snip_check.h"


#include "common/codefw/calc/point_selection.h"
#include "modules/steelru/calc/check_driver.h"
#include "modules/steelru/calc/result_stream.h"

namespace steelru {

int SnipCheck::CheckMember()
{
    result_.Reset();
    result_.SetNotCheckableReason(codefw::kReasonNone);
    // Nothing thrown leaves the reset record's status standing as a pass.
    try {
        if (!ReadPointInput(access_, in_.HasCaseData(), input_)) return MarkNotCheckable(codefw::kReasonUnreadDefinition);
        return CheckPoint(input_, result_);
    } catch (...) {
        return MarkNotCheckable(kReasonNotEvaluable);
    }
}

int SnipCheck::MarkNotCheckable(LONG reason)
{
    result_.Reset();
    return NotCheckable(reason);
}

int SnipCheck::NotCheckable(LONG reason)
{
    result_.Status = kStatusNotCheckable;
    result_.SetNotCheckableReason(reason);
    return kStatusNotCheckable;
}

void SnipCheck::SelectPoint(LONG first, LONG second, LONG third, LONG fourth)
{
    const codefw::PackedSelection packed = codefw::PackPointSelection({first, second, third, fourth});
    result_.ResultText.textValue1 = packed.first;
    result_.ResultText.textValue2 = packed.second;
}

int SnipCheck::WriteResults(HostDataStream* stream) const
{
    return WriteResultsRecord(result_, stream);
}

std::unique_ptr<codefw::CodeCheck> CreateSnipCheck(codefw::CheckAccessors& accessors)
{
    return std::make_unique<SnipCheck>(accessors);
}

}  // namespace steelru
