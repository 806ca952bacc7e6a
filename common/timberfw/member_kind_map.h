// The member kind of a MEMB_Definition and the tag of a member-definition object name the same
// member types by different numbers; one map serves both directions.
#pragma once

#include "platform/com/types.h"

namespace timberfw {

// 2 <-> 2, 3 <-> 4, 4 <-> 3; anything else is 1.
LONG MapMemberKind(LONG value);

}  // namespace timberfw
