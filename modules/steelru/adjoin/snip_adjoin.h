// steelru's buckling length factor from the members adjoining a column's ends: its buckling
// types and the computation the framework's adjoin service object makes for it.
#pragma once

#include <memory>

#include "common/codefw/adjoin_computation.h"
#include "common/codefw/adjoining_types.h"

namespace steelru {

// Types 8, 9 and 10 from the buckling-axis block (8 pins the column's far end, 9 fixes it, 10
// takes both ends from the items), 14 from the host's model of the frame; diagram kind 7 for
// types 8 and 9, else 11.
extern const codefw::AdjoiningTypes kAdjoiningTypes;

// The frame-column formulas on the framework's walk of the adjoining members.
std::unique_ptr<codefw::AdjoinComputation> CreateAdjoinService();

}  // namespace steelru
