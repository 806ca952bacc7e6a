// Display units of the values a framework-B module shows, by value kind: 1 section dimension,
// radius, charring depth; 2 area; 3 section modulus; 4 second moment of area; 5 member and
// buckling length; 6 force; 7 deflection; 8 moment; 9 stress, strength, modulus; 10 no unit.
// Values are kept in m, N and Pa; the factor of a kind turns one into its display unit. The
// host's units hold while its unit service says so (slot 8 not 0); otherwise, and without a
// unit service, the built-in table does.
#pragma once

#include <span>
#include <string>

#include "common/modulecore/unit_table.h"
#include "hostapi/host_unit_service.h"

namespace timberfw {

// Kinds 1 to 10 with their built-in text and factor (kind 1 "cm" is 100 here, unlike the
// code object's kind 1); any other kind has no text and the factor 1.0.
std::span<const modulecore::UnitTableEntry> BuiltinValueUnits();

// True without a unit service, when its slot 8 answers 0 and when that call fails.
bool UseBuiltinUnits(HostUnitService* units);
// The unit text and factor of a kind; a failed host call gives the built-in entry of the kind.
std::string ValueUnitLabel(HostUnitService* units, int kind);
double ValueUnitFactor(HostUnitService* units, int kind);
// The host's text of a value already in display units (slot 11); there is no built-in
// formatting, so without a unit service, or when the call fails, the text is empty.
std::string FormatValue(HostUnitService* units, int kind, double value);

}  // namespace timberfw
