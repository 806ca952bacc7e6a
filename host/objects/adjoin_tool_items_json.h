// Reads the "bucklingData" section of a member file: the items of the adjoining-members tool,
// axis by axis. The format is described in docs/member-format.md.
#pragma once

#include "host/objects/adjoin_tool_items.h"
#include "host/objects/json_fields.h"

namespace host {

// Throws JsonFieldError naming the field at fault.
AdjoinToolData ReadAdjoinToolData(const JsonField& field);

}  // namespace host
