#include "modules/steelno/calc/ns_check.h"

#include "common/codefw/calc/point_selection.h"
#include "modules/steelno/calc/ns_driver.h"
#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/result_stream.h"

namespace steelno {

int NsCheck::CheckMember()
{
    // Nothing thrown leaves the reset record's status standing as a pass.
    try {
        return steelno::CheckMember(in_, def_, result_);
    } catch (...) {
        return MarkNotCheckable(kReasonNotEvaluable);
    }
}

int NsCheck::MarkNotCheckable(LONG reason)
{
    result_.ResetResults();
    result_.Status = kStatusNotCheckable;
    result_.SetNotCheckableReason(reason);
    return kStatusNotCheckable;
}

void NsCheck::SelectPoint(LONG first, LONG second, LONG third, LONG fourth)
{
    const codefw::PackedSelection packed = codefw::PackPointSelection({first, second, third, fourth});
    result_.Reserved9 = packed.first;
    result_.Reserved10 = packed.second;
}

std::optional<codefw::DeflectionValues> NsCheck::DeflectionResults() const
{
    return codefw::DeflectionValues{result_.Reserved11, result_.Reserved12, result_.Reserved13, result_.Reserved14};
}

void NsCheck::ClearDeflectionResults()
{
    result_.Reserved11 = result_.Reserved12 = result_.Reserved13 = result_.Reserved14 = 0.0;
    result_.Text1.clear();
    result_.Text2.clear();
    result_.Text3.clear();
    result_.Text4.clear();
}

int NsCheck::WriteResults(HostDataStream* stream) const
{
    return WriteResultsRecord(result_, stream);
}

}  // namespace steelno
