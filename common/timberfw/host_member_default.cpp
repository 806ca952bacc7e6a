#include "common/timberfw/host_member_default.h"

namespace timberfw {

// The gateway to the host's member library is wired in here: code group 2, a member service
// of the kind with an empty name, value 0, no record and no window, its definition assigned,
// the service destroyed. Without the gateway the host gives no definition.
void AssignHostDefaultDefinition(SHORT, MEMB_Definition&) {}

}  // namespace timberfw
