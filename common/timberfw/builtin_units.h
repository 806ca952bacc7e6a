// The units a timber module shows its values in when the host asks for its own units: display
// units per base unit (m, N, Pa) and their texts, by value kind 1 to 10.
#pragma once

#include <span>
#include <string>

#include "common/modulecore/unit_table.h"

namespace timberfw {

std::span<const modulecore::UnitTableEntry> BuiltinUnitTable();

// A kind outside the table: factor 1 and an empty text.
double UnitFactorBuiltin(LONG kind);
std::string UnitLabelBuiltin(LONG kind);

}  // namespace timberfw
