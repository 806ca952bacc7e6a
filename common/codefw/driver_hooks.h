// Where a module's calculation object departs from the framework's course; every default is the
// first module's behaviour.
#pragma once

#include "common/codefw/adjoin_data.h"

namespace codefw {

struct DriverHooks {
    // The flag the adjoin service's input of an axis carries (slot 17).
    AdjoinInputFlag adjoinInputFlag = AdjoinInputFlag::swayFromBraced;
};

}  // namespace codefw
