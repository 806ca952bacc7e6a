// Whether the detailed checks' input fits the member: the loaded area, each opening and the
// notch inside the member length and the member depth. The member length is the openings'.
#pragma once

#include <vector>

#include "common/timbercommon/input_rules.h"
#include "common/timberfw/ec5_detail_input.h"

namespace timberfw {

class EC5_HostData;

// The first condition that fails, with the language text that tells the user the input may not
// be run and the fields it is about ("compression.l, memberLength"; the names of
// hostapi/refhost/detailed_checks.h); code 0 when the input may be run. host gives the member
// depth at each opening and at the notch's support; without it those depths count as 0.
timbercommon::InputRefusal DetailInputRefusal(const EC5_DetailInput& input, EC5_HostData* host);
// 1 valid, 0 invalid.
int ValidateDetailInput(const EC5_DetailInput& input, EC5_HostData* host);
// 0 when the input may be run, else the text that tells the user it may not.
int DetailInputMessage(const EC5_DetailInput& input, EC5_HostData* host);
// Every refusal DetailInputRefusal can give, in the order of its conditions.
std::vector<timbercommon::InputRefusal> DetailInputRefusals();

}  // namespace timberfw
