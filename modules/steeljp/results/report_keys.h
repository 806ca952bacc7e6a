// steeljp's keys of the report template as data: condition keys with their answers and value
// keys with the sources of their lines, over the framework's key protocol.
#pragma once

#include <span>
#include <string_view>

#include "common/codefw/results/report_keys.h"
#include "modules/steeljp/results/res_results.h"

namespace steeljp {

using ConditionKey = codefw::ConditionKey<RES_Results>;
using ValueKey = codefw::ValueKey<RES_Results>;

// In the order in which a key is looked up.
std::span<const ConditionKey> ConditionKeys();
std::span<const ValueKey> ValueKeys();

// The first entry named key, or null.
const ConditionKey* FindConditionKey(std::string_view key);
const ValueKey* FindValueKey(std::string_view key);

}  // namespace steeljp
