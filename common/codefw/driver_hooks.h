// Where a module's calculation object departs from the framework's course; every default is the
// first module's behaviour.
#pragma once

#include <array>

#include "common/codefw/adjoin_data.h"
#include "common/codefw/definition_record.h"

namespace codefw {

// A module that answers the deflection slots 22 to 24: deflection value k of its results pairs
// with the record's limit of subject subjectOfValue[k] (1 to 4).
struct DeflectionSlots {
    std::array<int, kSubjectCount> subjectOfValue;
};

struct DriverHooks {
    // The flag the adjoin service's input of an axis carries (slot 17).
    AdjoinInputFlag adjoinInputFlag = AdjoinInputFlag::swayFromBraced;
    // None: slots 22 to 24 do nothing and leave their out values.
    const DeflectionSlots* deflections = nullptr;
};

}  // namespace codefw
