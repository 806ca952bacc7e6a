// Charring rates of timber in fire (m/min), by wood type, material kind and the rate the method
// asks for.
#pragma once

#include "platform/com/types.h"

namespace timberfw {

// The host's wood type of a hardwood (member integer datum 3).
inline constexpr LONG kWoodTypeHardwood = 2;

// The notional rate beta_n of the residual section, or the one-dimensional rate beta_0 of the
// reduced-properties method with rounded corners.
enum class EC5_CharringRateKind { kNotional, kOneDimensional };

// The rate of the first matching row of the table; unitWeight is rho_k as a unit weight (N/m3).
double CharringRate(EC5_CharringRateKind kind, LONG woodType, SHORT materialKind, double unitWeight);

}  // namespace timberfw
