// Display units of the host's unit systems. Module values are in m, m², m³, m⁴, m, N, m, N·m,
// N/m² and dimensionless for host unit codes 1 to 10; a factor is display units per module unit.
#pragma once

#include <array>

#include "platform/com/types.h"

namespace host {

struct DisplayUnit {
    double factor;
    const char* name;
};

inline constexpr LONG UNIT_SYSTEM_SI = 1;  // mm, kN, MPa
inline constexpr LONG UNIT_SYSTEM_CM = 2;  // cm, kN, kN/cm2
inline constexpr LONG UNIT_CODE_FIRST = 1;
inline constexpr LONG UNIT_CODE_LAST = 10;

using UnitSystemTable = std::array<DisplayUnit, UNIT_CODE_LAST>;

// The table of a unit system, or null for an unknown system.
const UnitSystemTable* FindUnitSystem(LONG unitSystem);
// The unit of a host unit code, or null for a code outside 1..10.
const DisplayUnit* FindUnit(const UnitSystemTable& table, LONG unitCode);

}  // namespace host
