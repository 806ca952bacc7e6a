#include "common/codefw/calc/stress_state.h"

namespace codefw {

SHORT DetermineStressState(std::span<double* const> pointStresses, StressClassification& classification)
{
    for (double* field : pointStresses) *field = 0.0;
    return classification.Classify();
}

}  // namespace codefw
