// The quantities of the host's unit codes (HostUnitService), as info names them: the unit a
// module reports for a code is of that quantity, its factor per the quantity's SI unit.
#pragma once

#include <span>
#include <string_view>

#include "platform/com/types.h"

namespace codecheck {

struct UnitQuantity {
    LONG code;
    std::string_view quantity;  // "section dimension"
    std::string_view siUnit;    // "m"
};

// Codes 1 to 9, in order.
std::span<const UnitQuantity> UnitQuantities();

}  // namespace codecheck
