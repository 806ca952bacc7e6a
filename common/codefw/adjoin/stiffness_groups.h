// The runs of consecutive elements of equal scaled stiffness that the walk of one adjoining
// member keeps, each with its length; their length-weighted mean is the member's stiffness.
#pragma once

#include <array>

#include "common/codefw/adjoin/adjoin_constants.h"
#include "common/codefw/adjoin/adjoin_service.h"

namespace codefw {

class StiffnessGroups {
public:
    // Adds an element to the current run when its stiffness equals the run's, else opens a
    // new run; false when a new run is needed and all are taken.
    bool Add(double stiffness, double length);

    // Total length and mean stiffness over the runs.
    WeightedMeanResult Mean() const;

private:
    std::array<double, kMaxStiffnessGroups> stiffness_{};
    std::array<double, kMaxStiffnessGroups> length_{};
    int count_ = 0;
};

}  // namespace codefw
