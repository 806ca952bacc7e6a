#include "modules/steeljp/calc/result_fields.h"

#include "modules/steeljp/calc/check_state.h"
#include "modules/steeljp/calc/result_stream.h"

namespace steeljp {

// The host's point selection lies in the storage of textValue1 and textValue2; a check that threw
// evaluated to nothing finite.
constinit const codefw::ResultFields<CODE_Result> kAijResultFields{
    .status = &CODE_Result::status,
    .flags = &CODE_Result::flags,
    .values = {&CODE_Result::reportLamY, &CODE_Result::reportLamZ, &CODE_Result::governingRatio,
               &CODE_Result::limitRatio},
    .resetFields = [](CODE_Result& r) { r.Reset(); },
    .clearTexts = [](CODE_Result& r) { r.text.Clear(); },
    .reason = [](const CODE_Result& r) { return r.notCheckable; },
    .setReason = [](CODE_Result& r, LONG reason) { r.notCheckable = reason; },
    .selection = [](CODE_Result& r) { return std::array<double*, 2>{&r.text.textValue1, &r.text.textValue2}; },
    .read = &ReadResultsRecord,
    .write = &WriteResultsRecord,
    .thrownReason = static_cast<LONG>(NotCheckable::NonFinite),
};

}  // namespace steeljp
