#include "modules/steeluk/calc/result_fields.h"

#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/result_stream.h"

namespace steeluk {

// A reset keeps the plate ratios and the text block; clearing the texts clears all of them. The
// text block keeps the host's first two integers twice (textValue1, textValue2), the deflection y
// and z and the displacement x and y (textValue3..6) and their texts.
constinit const codefw::ResultFields<CODE_Result> kUkResultFields{
    .status = &CODE_Result::Status,
    .flags = &CODE_Result::Flags,
    .values = {&CODE_Result::SlendernessY, &CODE_Result::SlendernessZ, &CODE_Result::Ratio, &CODE_Result::RatioLimit},
    .resetFields = [](CODE_Result& r) { r.Reset(); },
    .clearTexts = [](CODE_Result& r) { r = CODE_Result{}; },
    .reason = [](const CODE_Result& r) { return r.NotCheckableReason(); },
    .setReason = [](CODE_Result& r, LONG reason) { r.SetNotCheckableReason(reason); },
    .selection = [](CODE_Result& r)
    { return std::array<double*, 2>{&r.ResultText.textValue1, &r.ResultText.textValue2}; },
    .selectionKept = codefw::SelectionKept::firstPairTwice,
    .read = &ReadResultsRecord,
    .write = &WriteResultsRecord,
    .thrownReason = kReasonNotEvaluable,
    .deflectionBlock = &CODE_Result::ResultText,
};

}  // namespace steeluk
