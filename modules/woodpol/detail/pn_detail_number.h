// The values of the detailed checks that cannot be formed: no number.
#pragma once

#include <limits>
#include <optional>

namespace woodpol {

inline constexpr double kPnNoNumber = std::numeric_limits<double>::quiet_NaN();

inline double PnNumberOr(std::optional<double> value) { return value.value_or(kPnNoNumber); }

}  // namespace woodpol
