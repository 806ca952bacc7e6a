// The AIJ-ASD 05 ultimate-limit-state result items, numbered 1 to 98. The numbering is part of
// the module's interface: the verification lines and the report keys read items by number.
#pragma once

#include <span>

#include "modules/steeljp/results/result_item.h"

namespace steeljp {

inline constexpr SHORT kAijItemCount = 98;

// Rows for items 1..98 in item order.
std::span<const ItemRow> AijItems();

}  // namespace steeljp
