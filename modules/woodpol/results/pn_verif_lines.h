// woodpol's four verification lines of a checked point, each the governing formula with the
// values put into it, the ratio compared with the limit ratio and the clause: 1 the stress or
// interaction check, 2 lateral or column buckling, 3 shear, 4 the tapered beam. A point not
// checkable says why in line 1 and leaves the others empty; a record no check wrote shows none.
#pragma once

#include <string>

#include "common/codefw/results/tab_results.h"

namespace woodpol {

// Line `number` 1..4; empty for any other number.
std::string PnVerifLine(codefw::TAB_Results& results, int number);

}  // namespace woodpol
