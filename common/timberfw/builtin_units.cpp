#include "common/timberfw/builtin_units.h"

namespace timberfw {

namespace {
// Kind 1 is centimetres with 100 here, unlike the code object's table (10000): kinds 1 and 7
// both show section dimensions and deflections in cm.
constexpr modulecore::UnitTableEntry kBuiltinUnits[] = {
    {1, "cm", 100.0}, {2, "cm2", 1e4},  {3, "cm3", 1e6},    {4, "cm4", 1e8},  {5, "m", 1.0},
    {6, "kN", 0.001}, {7, "cm", 100.0}, {8, "kN*m", 0.001}, {9, "MPa", 1e-6}, {10, "", 1.0},
};
}  // namespace

std::span<const modulecore::UnitTableEntry> BuiltinUnitTable() { return kBuiltinUnits; }

double UnitFactorBuiltin(LONG kind) { return modulecore::FindUnit(kBuiltinUnits, kind).factor; }

std::string UnitLabelBuiltin(LONG kind) { return modulecore::FindUnit(kBuiltinUnits, kind).name; }

}  // namespace timberfw
