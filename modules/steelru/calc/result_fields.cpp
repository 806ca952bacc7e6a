#include "modules/steelru/calc/result_fields.h"

#include "modules/steelru/calc/result_stream.h"
#include "modules/steelru/calc/snip_reasons.h"

namespace steelru {

// The host's point selection lies in the storage of textValue1 and textValue2 of the text block.
constinit const codefw::ResultFields<CODE_Result> kSnipResultFields{
    .status = &CODE_Result::Status,
    .flags = &CODE_Result::Flags,
    .values = {&CODE_Result::SlendernessY, &CODE_Result::SlendernessZ, &CODE_Result::Ratio, &CODE_Result::RatioLimit},
    .resetFields = [](CODE_Result& r) { r.Reset(); },
    .clearTexts = [](CODE_Result& r) { r.ResultText.Clear(); },
    .reason = [](const CODE_Result& r) { return r.NotCheckableReason(); },
    .setReason = [](CODE_Result& r, LONG reason) { r.SetNotCheckableReason(reason); },
    .selection = [](CODE_Result& r)
    { return std::array<double*, 2>{&r.ResultText.textValue1, &r.ResultText.textValue2}; },
    .read = &ReadResultsRecord,
    .write = &WriteResultsRecord,
    .thrownReason = kReasonNotEvaluable,
};

}  // namespace steelru
