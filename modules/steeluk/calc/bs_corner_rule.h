// The corner rule of the BS section checks: the axial term and the moment terms combined at the
// four corners of the section, with the candidates the shape or family leaves.
#pragma once

#include <optional>

#include "platform/com/types.h"

namespace steeluk {

struct CornerDemand {
    double N = 0.0;  // positive in compression
    double My = 0.0;
    double Mz = 0.0;
};

// The axial resistance and the moment capacities: index 1 of y the top fibre, of z side 16;
// index 2 the bottom fibre and side 17. The rule overwrites CapY1 and CapZ1 with the capacities
// of the governing corner.
struct CornerCapacities {
    double P;
    double& CapY1;
    double& CapY2;
    double& CapZ1;
    double& CapZ2;
};

// The largest corner term; none when a term has a demand and its divisor is not above 0 (the
// capacities are then left as they were).
std::optional<double> CornerRatio(SHORT shape, SHORT family, CornerDemand d, CornerCapacities c);

}  // namespace steeluk
