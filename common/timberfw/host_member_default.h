// The host member library's default definition of a member-service kind, the one call of the
// default definition that goes through the host library gateway.
#pragma once

#include "hostapi/memb_definition.h"

namespace timberfw {

// Assigns the host's definition of the service kind (9, 10 or 11) to record; record keeps what
// it holds when the host gives none.
void AssignHostDefaultDefinition(SHORT serviceKind, MEMB_Definition& record);

}  // namespace timberfw
