// The stress state of a point: the module's point-stress fields cleared, then the force case
// that the module's own classification computes while it writes the stresses.
#pragma once

#include <span>

#include "platform/com/types.h"

namespace codefw {

// The force cases 0..7 and 8, no force.
inline constexpr SHORT kNoForceCase = 8;

// A module's classification of the point's forces; it writes the stresses it finds.
class StressClassification {
public:
    virtual SHORT Classify() = 0;

protected:
    ~StressClassification() = default;
};

// The case the classification answers, as it answers it.
SHORT DetermineStressState(std::span<double* const> pointStresses, StressClassification& classification);

}  // namespace codefw
