// steelno's buckling length factor from the members adjoining a column's ends: its buckling
// types and the computation the framework's adjoin service object makes for it.
#pragma once

#include <memory>

#include "common/codefw/adjoin_computation.h"
#include "common/codefw/adjoining_types.h"

namespace steelno {

// Types 4 to 8 from the buckling-axis block (4 and 6 pin the column's far end, 5 and 7 fix it,
// 8 takes both ends from the items), 12 from the host's model of the frame; diagram kind 3 for
// types 4 and 5, 6 for types 6 and 7, else 10. The service's input flag is the axis's
// factor-given flag: 0, the braced chart, where the record's factor is -1.0.
extern const codefw::AdjoiningTypes kAdjoiningTypes;

// The framework's charts and walk of the adjoining members on steelno's type numbers.
std::unique_ptr<codefw::AdjoinComputation> CreateAdjoinService();

}  // namespace steelno
