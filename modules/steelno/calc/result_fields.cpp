#include "modules/steelno/calc/result_fields.h"

#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/result_stream.h"

namespace steelno {

// A reset keeps the part classes and ratios, the point selection (Reserved9/10), the deflections
// and the texts; clearing the texts clears all of them. Reserved11..14 hold the deflections of the
// checks 0..3, Text1..Text4 their texts.
constinit const codefw::ResultFields<CODE_Result> kNsResultFields{
    .status = &CODE_Result::Status,
    .flags = &CODE_Result::CheckFlags,
    .values = {&CODE_Result::SlendernessYOut, &CODE_Result::SlendernessZOut, &CODE_Result::Ratio,
               &CODE_Result::RatioLimit},
    .resetFields = [](CODE_Result& r) { r.ResetResults(); },
    .clearTexts = [](CODE_Result& r) { r = CODE_Result{}; },
    .reason = [](const CODE_Result& r) { return r.NotCheckableReason(); },
    .setReason = [](CODE_Result& r, LONG reason) { r.SetNotCheckableReason(reason); },
    .selection = [](CODE_Result& r) { return std::array<double*, 2>{&r.Reserved9, &r.Reserved10}; },
    .read = &ReadResultsRecord,
    .write = &WriteResultsRecord,
    .thrownReason = kReasonNotEvaluable,
    .deflections = {&CODE_Result::Reserved11, &CODE_Result::Reserved12, &CODE_Result::Reserved13,
                    &CODE_Result::Reserved14},
    .deflectionTexts = {&CODE_Result::Text1, &CODE_Result::Text2, &CODE_Result::Text3, &CODE_Result::Text4},
};

}  // namespace steelno
