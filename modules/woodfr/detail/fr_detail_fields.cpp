// woodfr's detailed-check input by the names of its fields, beside the framework's: the spread
// of the load over both faces, the shape, heights and end distance of the openings.
#include <iterator>
#include <string_view>

#include "modules/woodfr/detail/fr_detail_checks.h"

namespace woodfr {
namespace {

using modulecore::PutDetailValue;
using timberfw::EC5_DetailField;
using timberfw::EC5_DetailReason;
using In = timberfw::EC5_DetailInput;
using Comp = timberfw::EC5_TransCompInput;
using Openings = timbercommon::DTR_Openings;

constexpr EC5_DetailField kFrFields[] = {
    {"compression.arrangement", kDetailedCode, 0, 1, PutDetailValue<&In::TransComp, &Comp::Arrangement>},
    // Loaded areas on both faces are a case of the effective contact length alone.
    {"compression.twoSided", kDetailedCode, 0, 1, PutDetailValue<&In::TransComp, &Comp::TwoSided>,
     "compression.arrangement", 1},
    {"compression.as", kDetailedNumber, 0, 0, PutDetailValue<&In::TransComp, &Comp::As>, "compression.twoSided", 1},
    {"compression.ls", kDetailedNumber, 0, 0, PutDetailValue<&In::TransComp, &Comp::Ls>, "compression.twoSided", 1},
    {"openings.shape", kDetailedCode, 0, 1, PutDetailValue<&In::Openings, &Openings::Shape>},
    {"openings.heights", kDetailedList, 0, 0, PutDetailValue<&In::Openings, &Openings::Heights>},
    {"openings.endDistance", kDetailedNumber, 0, 0, PutDetailValue<&In::Openings, &Openings::EndDistance>},
};

}  // namespace

std::vector<EC5_DetailField> FR_DetailChecks::InputFields() const
{
    std::vector<EC5_DetailField> fields = EC5_DetailChecks::InputFields();
    fields.insert(fields.end(), std::begin(kFrFields), std::end(kFrFields));
    return fields;
}

// A check the last run did not reach is not made.
EC5_DetailReason FR_DetailChecks::NotCheckableReason(std::string_view part, LONG row) const
{
    const timberfw::EC5_DetailInput* input = Input();
    if (!input) return EC5_DetailReason::kNone;
    if (part == timberfw::kDetailPartCompression && input->TransComp.Enabled) return transComp_.NotCheckable;
    if (part == timberfw::kDetailPartNotch && input->Notch.Enabled) return NotchReason();
    if (part == timberfw::kDetailPartOpenings && input->OpeningsOn()) {
        if (const FR_OpeningCheck* opening = OpeningAt(row)) return opening->NotCheckable;
        return openings_.empty() ? EC5_DetailReason::kNotMade : EC5_DetailReason::kNone;
    }
    return EC5_DetailReason::kNone;
}

}  // namespace woodfr
