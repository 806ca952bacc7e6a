// Whether the input of woodfr's detailed checks may be run: the switched-on parts in their order
// (compression perpendicular to the grain, openings, notch), each condition in its order. A value
// that is not a number fails the first condition it takes part in.
#pragma once

#include <vector>

#include "common/timbercommon/input_rules.h"
#include "common/timberfw/ec5_detail_input.h"

namespace timberfw {
class EC5_HostData;
}

namespace woodfr {

// The first condition that fails: its message (24579 to 24589, 24594 to 24610) and the fields it
// reads; code 0 when the input may be run. host gives the member's depths, width and shear
// forces; without it they count as 0.
timbercommon::InputRefusal FrDetailInputRefusal(const timberfw::EC5_DetailInput& input, timberfw::EC5_HostData* host);
// Every refusal FrDetailInputRefusal can give, in the order of its conditions.
std::vector<timbercommon::InputRefusal> FrDetailInputRefusals();

// The smaller of the member's end depths and its width, as the host gives them (its error flag
// tells a failed read); 0 without a host.
double FrMinEndDepth(timberfw::EC5_HostData* host);
double FrWidth(timberfw::EC5_HostData* host);

}  // namespace woodfr
