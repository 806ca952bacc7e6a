#include "host/objects/unit_tables.h"

namespace host {

namespace {

// Rows in host unit code order: section dimension, area, section modulus, second moment,
// member length, force, deflection, moment, stress, dimensionless.
constexpr UnitSystemTable kSiUnits{{
    {1e3, "mm"},
    {1e6, "mm2"},
    {1e9, "mm3"},
    {1e12, "mm4"},
    {1.0, "m"},
    {1e-3, "kN"},
    {1e3, "mm"},
    {1e-3, "kNm"},
    {1e-6, "MPa"},
    {1.0, ""},
}};

constexpr UnitSystemTable kCentimetreUnits{{
    {1e2, "cm"},
    {1e4, "cm2"},
    {1e6, "cm3"},
    {1e8, "cm4"},
    {1.0, "m"},
    {1e-3, "kN"},
    {1e2, "cm"},
    {1e-3, "kNm"},
    {1e-7, "kN/cm2"},  // 1 N/m² = 1e-3 kN / 1e4 cm²
    {1.0, ""},
}};

struct UnitSystemEntry {
    LONG code;
    const UnitSystemTable* table;
};

constexpr UnitSystemEntry kUnitSystems[] = {
    {UNIT_SYSTEM_SI, &kSiUnits},
    {UNIT_SYSTEM_CM, &kCentimetreUnits},
};

}  // namespace

const UnitSystemTable* FindUnitSystem(LONG unitSystem)
{
    for (const UnitSystemEntry& entry : kUnitSystems)
        if (entry.code == unitSystem) return entry.table;
    return nullptr;
}

const DisplayUnit* FindUnit(const UnitSystemTable& table, LONG unitCode)
{
    if (unitCode < UNIT_CODE_FIRST || unitCode > UNIT_CODE_LAST) return nullptr;
    return &table[static_cast<std::size_t>(unitCode - UNIT_CODE_FIRST)];
}

}  // namespace host
