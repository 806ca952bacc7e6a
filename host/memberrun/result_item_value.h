// The value of one result item of a results object, as the module shows it: its value column
// with its unit, and the number when the value column is one.
#pragma once

#include <optional>
#include <string>

#include "platform/com/types.h"

struct IQDsnMembRes;

namespace codecheck {

struct ItemValue {
    std::string text;  // value and unit
    std::optional<double> number;
};

bool ItemPresent(IQDsnMembRes* results, LONG item);

// None when the item is not present.
std::optional<ItemValue> PresentItemValue(IQDsnMembRes* results, LONG item);

// The item's cells whether it is shown or not: for a value the module shows by another item's line.
ItemValue ItemValueOf(IQDsnMembRes* results, LONG item);

}  // namespace codecheck
