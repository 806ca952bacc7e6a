#include "common/timberfw/ec5_detail_fields.h"

#include <iterator>

namespace timberfw {
namespace {

using modulecore::PutDetailValue;
using In = EC5_DetailInput;
using Comp = EC5_TransCompInput;
using Notch = EC5_NotchInput;
using Openings = timbercommon::DTR_Openings;

constexpr EC5_DetailField kFields[] = {
    {"compression", kDetailedSwitch, 0, 0, PutDetailValue<&In::TransComp, &Comp::Enabled>},
    {"compression.a", kDetailedNumber, 0, 0, PutDetailValue<&In::TransComp, &Comp::A>},
    {"compression.l", kDetailedNumber, 0, 0, PutDetailValue<&In::TransComp, &Comp::L>},
    {"compression.l1", kDetailedNumber, 0, 0, PutDetailValue<&In::TransComp, &Comp::L1>},
    {"compression.F", kDetailedNumber, 0, 0, PutDetailValue<&In::TransComp, &Comp::F>},
    {"openings", kDetailedSwitch, 0, 0, PutDetailValue<&In::Openings, &Openings::Enabled>},
    {"openings.positionMode", kDetailedCode, 0, 1, PutDetailValue<&In::Openings, &Openings::PositionMode>},
    {"openings.positions", kDetailedList, 0, 0, PutDetailValue<&In::Openings, &Openings::Positions>},
    {"openings.sizes", kDetailedList, 0, 0, PutDetailValue<&In::Openings, &Openings::Sizes>},
    {"notch", kDetailedSwitch, 0, 0, PutDetailValue<&In::Notch, &Notch::Enabled>},
    {"notch.case", kDetailedCode, kNotchRightAngled, kNotchInclined, PutDetailValue<&In::Notch, &Notch::Case>},
    {"notch.x", kDetailedNumber, 0, 0, PutDetailValue<&In::Notch, &Notch::X>},
    {"notch.slopeLength", kDetailedNumber, 0, 0, PutDetailValue<&In::Notch, &Notch::SlopeLength>, "notch.case",
     kNotchInclined},
    {"notch.he", kDetailedNumber, 0, 0, PutDetailValue<&In::Notch, &Notch::He>},
};

struct ReasonText {
    EC5_DetailReason reason;
    UINT text;
};

// 21771 is the main lines' "host data could not be read".
constexpr ReasonText kReasonTexts[] = {
    {EC5_DetailReason::kHostData, 21771},       {EC5_DetailReason::kZeroArea, 21860},
    {EC5_DetailReason::kZeroDepth, 21861},      {EC5_DetailReason::kNoCapacity, 21862},
    {EC5_DetailReason::kOutsideMember, 21863},  {EC5_DetailReason::kBadGeometry, 21864},
    {EC5_DetailReason::kUnknownNotchCase, 21865}, {EC5_DetailReason::kUnknownCode, 21866},
    {EC5_DetailReason::kNotMade, 21867}, {EC5_DetailReason::kBadSection, 21868},
};

}  // namespace

std::vector<EC5_DetailField> Ec5DetailFields() { return {std::begin(kFields), std::end(kFields)}; }

UINT DetailReasonText(EC5_DetailReason reason)
{
    for (const ReasonText& entry : kReasonTexts)
        if (entry.reason == reason) return entry.text;
    return 0;
}

}  // namespace timberfw
