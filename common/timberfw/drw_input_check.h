// Whether the detailed checks' input fits the member: the loaded area, each opening and the
// notch inside the member length and the member depth. The member length is the openings'.
#pragma once

#include "common/timberfw/ec5_detail_input.h"

namespace timberfw {

class EC5_HostData;

// 1 valid, 0 invalid at the first condition that fails. host gives the member depth at each
// opening and at the notch's support; without it those depths count as 0.
int ValidateDetailInput(const EC5_DetailInput& input, EC5_HostData* host);
// 0 when the input may be run, else the text that tells the user it may not.
int DetailInputMessage(const EC5_DetailInput& input, EC5_HostData* host);
// The fields the first failing condition is about ("compression.l, memberLength"; the names of
// hostapi/refhost/detailed_checks.h); null when the input may be run.
const char* DetailInputRefusedFields(const EC5_DetailInput& input, EC5_HostData* host);

}  // namespace timberfw
