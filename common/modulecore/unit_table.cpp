#include "common/modulecore/unit_table.h"

namespace modulecore {

UnitTableEntry FindUnit(std::span<const UnitTableEntry> table, LONG kind)
{
    for (const UnitTableEntry& entry : table)
        if (entry.kind == kind) return entry;
    return {kind, "", 1.0};
}

}  // namespace modulecore
