// The deflection limits a member definition takes as the host's deflection-limits dialog sets
// them, beside the instantaneous ones of the keys DeflInstY and DeflInstZ: each check switched on
// with the divisor n of its limit L / n, and the precamber with its mode and values.
#pragma once

#include <optional>

#include "platform/com/types.h"

namespace host {

struct DeflectionLimitValues {
    // n of each check the file switches on; left out, the check stays as the member type has it.
    std::optional<double> finalY;
    std::optional<double> finalZ;
    std::optional<double> displacementX;
    std::optional<double> displacementY;
    // The host's check mode: 1 no precamber, 2 and 3 the precamber added to the deflections (3
    // also sets the host's second option of the mode); none given, the definition's stands.
    std::optional<LONG> precamberMode;
    double precamberY = 0.0;  // m, signed as the deflections in y it is added to
    double precamberZ = 0.0;

    bool operator==(const DeflectionLimitValues&) const = default;
};

}  // namespace host
