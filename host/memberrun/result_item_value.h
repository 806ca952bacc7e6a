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

// None when the item is not present.
std::optional<ItemValue> PresentItemValue(IQDsnMembRes* results, LONG item);

}  // namespace codecheck
