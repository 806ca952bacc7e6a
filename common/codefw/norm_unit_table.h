// The units in which a framework-A module states its values, by host unit kind.
#pragma once

#include <span>

#include "common/modulecore/unit_table.h"

namespace codefw {

std::span<const modulecore::UnitTableEntry> NormUnitTable();

}  // namespace codefw
