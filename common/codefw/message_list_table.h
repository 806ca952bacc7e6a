// A module's calculation messages: its flag lists (bit of the results record, language string,
// rule) and how the host's index walks them.
#pragma once

#include <span>

#include "common/modulecore/message_lists.h"

namespace codefw {

struct MessageListTable {
    std::span<const modulecore::MessageListKind> lists;
    modulecore::MessageWalk walk;
};

}  // namespace codefw
