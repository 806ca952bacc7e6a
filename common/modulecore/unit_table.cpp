#include "common/modulecore/unit_table.h"

namespace modulecore {
namespace {

// Kind 1 reports 10000.0 like kind 2: hosts and stored data rely on this factor as it stands.
constexpr UnitTableEntry kCodeUnits[] = {
    {1, "cm", 10000.0},       {2, "cm2", 10000.0}, {3, "cm3", 1000000.0}, {4, "cm4", 100000000.0},
    {5, "m", 1.0},            {6, "kN", 0.001},    {7, "cm", 100.0},      {8, "kN*m", 0.001},
    {9, "MPa", 0.000001},
};

}  // namespace

UnitTableEntry FindUnit(std::span<const UnitTableEntry> table, LONG kind)
{
    for (const UnitTableEntry& entry : table)
        if (entry.kind == kind) return entry;
    return {kind, "", 1.0};
}

std::span<const UnitTableEntry> CodeUnitTable() { return kCodeUnits; }

}  // namespace modulecore
