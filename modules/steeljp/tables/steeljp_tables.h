// The tables steeljp hands the framework in its module definition, one file each.
#pragma once

#include "common/codefw/message_list_table.h"

namespace steeljp {

// Fourteen warning lists by flag bit of the results record; no fallback list.
extern const codefw::MessageListTable kMessageLists;

}  // namespace steeljp
