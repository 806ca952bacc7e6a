// A made-up message table of the tests, not a module's: three lists, the second one "set".
#pragma once

#include "common/codefw/message_list_table.h"

namespace codefwtest {

inline constexpr modulecore::MessageListKind kTestListKinds[] = {
    {0x2, 900},
    {0x4, 901, modulecore::MessageRule::kSet},
    {0x100, 902},
};

inline constexpr codefw::MessageListTable kTestMessageLists{.lists = kTestListKinds, .walk = {}};

}  // namespace codefwtest
