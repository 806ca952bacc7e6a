// Where woodpol's calculation object departs from the framework's course: no adjoining members
// (slots 8 and 10 answer 0, slot 17 computes nothing), forces of all points asked for (slot 20),
// the definition read before every calculation, the checks' own deflection search over the
// host's cases (slots 22 to 24) and their own messages: the eleven lists, the two flags and the
// reasons, with the kind of each.
#pragma once

#include "common/codefw/driver_hooks.h"

namespace woodpol {

const codefw::DriverHooks& PnDriverHooks();

}  // namespace woodpol
