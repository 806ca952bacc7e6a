// The tension net-area factor k: the net area is k·A.
#pragma once

#include "modules/steeljp/calc/check_state.h"

namespace steeljp {

// A net-area or net-modulus factor divides a stress only strictly between 1e-6 and 1.0.
inline constexpr double kMinNetFactor = 1e-6;
inline bool AppliesNetFactor(double factor)
{
    return factor > kMinNetFactor && factor < 1.0;
}

// With eccentric connection (groups 6 and 8): (A - Ah) / A with the outstanding legs' area Ah
// deducted; otherwise the member definition's netAreaFactor, read as 1.0 outside 1e-6..1.0.
double TensionNetAreaFactor(const CheckState& state);

}  // namespace steeljp
