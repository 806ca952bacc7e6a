// The units a framework-B module shows its values in when the host leaves the choice to the
// module, by value kind: 1 section dimension, radius, charring depth; 2 area; 3 section modulus;
// 4 second moment of area; 5 member and buckling length; 6 force; 7 deflection; 8 moment;
// 9 stress, strength, modulus; 10 no unit. Values are kept in m, N and Pa; the factor of a kind
// turns one into its display unit.
#pragma once

#include <span>
#include <string>

#include "common/modulecore/unit_table.h"

namespace timberfw {

// Kinds 1 to 10 in order (kind 1 "cm" is 100 here, unlike the code object's kind 1).
std::span<const modulecore::UnitTableEntry> BuiltinUnitTable();

// A kind outside the table: factor 1 and an empty text.
double UnitFactorBuiltin(LONG kind);
std::string UnitLabelBuiltin(LONG kind);

}  // namespace timberfw
