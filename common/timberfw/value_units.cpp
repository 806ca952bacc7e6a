/*
 * Chooses between the host's unit service and a built-in table for the text and factor of a unit.
 * Both lookups ask UseBuiltinUnits first and fall back to the table again if the host call after
 * it fails. Formatting has no such fallback and does not ask for the mode.
 */
#include "common/timberfw/value_units.h"

#include "platform/com/bstr.h"

namespace timberfw {
namespace {

constexpr modulecore::UnitTableEntry kBuiltinValueUnits[] = {
    {1, "cm", 100.0},     {2, "cm2", 10000.0},  {3, "cm3", 1000000.0}, {4, "cm4", 100000000.0},
    {5, "m", 1.0},        {6, "kN", 0.001},     {7, "cm", 100.0},      {8, "kN*m", 0.001},
    {9, "MPa", 0.000001}, {10, "", 1.0},
};

modulecore::UnitTableEntry Builtin(int kind) { return modulecore::FindUnit(kBuiltinValueUnits, kind); }

}  // namespace

std::span<const modulecore::UnitTableEntry> BuiltinValueUnits() { return kBuiltinValueUnits; }

bool UseBuiltinUnits(HostUnitService* units)
{
    if (!units) return true;
    LONG hostUnits = 0;
    // The failure test comes first, so a failed call counts as built-in whatever it left in
    // hostUnits.
    return FAILED(units->GetUnitMode(&hostUnits)) || hostUnits == 0;
}

std::string ValueUnitLabel(HostUnitService* units, int kind)
{
    if (UseBuiltinUnits(units)) return Builtin(kind).name;
    platform::BStr name;
    if (FAILED(units->GetName(kind, name.Out()))) return Builtin(kind).name;
    return name.ToUtf8();
}

// With the built-in entry of kind 9, whose factor is 0.000001, a stress of 8e6 Pa becomes 8 MPa.
double ValueUnitFactor(HostUnitService* units, int kind)
{
    if (UseBuiltinUnits(units)) return Builtin(kind).factor;
    double factor = 0.0;
    if (FAILED(units->GetFactor(kind, &factor))) return Builtin(kind).factor;
    return factor;
}

std::string FormatValue(HostUnitService* units, int kind, double value)
{
    if (!units) return {};
    platform::BStr text;
    if (FAILED(units->Format(kind, value, text.Out()))) return {};
    return text.ToUtf8();
}

}  // namespace timberfw
