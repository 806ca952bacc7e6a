// The support end that a notch is checked at: the end of the larger shear force magnitude.
#pragma once

namespace timberfw {

class EC5_HostData;

struct EC5_NotchSupport {
    double End = 0.0;    // relative position, 0 the member start, 1 its end
    double Shear = 0.0;  // shear-force magnitude there
};

// Asks the host's shear force at both ends; a tie takes the member end.
EC5_NotchSupport GoverningNotchSupport(EC5_HostData& host);

}  // namespace timberfw
