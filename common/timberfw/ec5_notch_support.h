// The support end that a notch is checked at (the end of the larger shear force magnitude), and
// the shear check of a notched depth with its kv.
#pragma once

#include <optional>

#include "common/timberfw/ec5_detail_results.h"

namespace timberfw {

class EC5_HostData;

struct EC5_NotchSupport {
    double End = 0.0;    // relative position, 0 the member start, 1 its end
    double Shear = 0.0;  // shear-force magnitude there
};

// Asks the host's shear force at both ends; a tie takes the member end.
EC5_NotchSupport GoverningNotchSupport(EC5_HostData& host);

struct EC5_NotchShear {
    double Kv = 0.0;     // 0 when kv could not be had
    double Tau = 0.0;    // 1.5 V / (b he)
    double Ratio = 0.0;  // Tau / (Kv * fv,d)
    EC5_DetailReason NotCheckable = EC5_DetailReason::kNone;
};

// The shear force v over the remaining depth he of width b against kv * fv,d. A demand of zero
// is 0; a demand over no area, no kv or no capacity is not checkable.
EC5_NotchShear NotchShearCheck(std::optional<double> kv, double v, double b, double he, double fvd);

}  // namespace timberfw
