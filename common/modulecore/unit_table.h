// The units in which a module states its own values, by host unit kind: the names and factors
// a code object reports to the host (IQDsnClient slots 9 and 10).
#pragma once

#include <span>

#include "platform/com/types.h"

namespace modulecore {

struct UnitTableEntry {
    LONG kind;
    const char* name;
    double factor;
};

// The entry of a kind; a kind not in the table has the name "" and the factor 1.0.
UnitTableEntry FindUnit(std::span<const UnitTableEntry> table, LONG kind);

// The table every code module of both frameworks reports: kinds 1 to 9.
std::span<const UnitTableEntry> CodeUnitTable();

}  // namespace modulecore
