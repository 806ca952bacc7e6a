// The forces of the selected calculation point that the checks read, asked of the host once per
// run. Base units: N, N m.
#pragma once

namespace timberfw {

struct EC5_PointForces {
    double N = 0.0;  // axial force, compression positive
    double My = 0.0;
    double Mz = 0.0;
};

}  // namespace timberfw
