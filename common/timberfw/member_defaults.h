// The default member definition of a member type: the host member library's definition for
// the type's service kind, completed with this module's own values.
#pragma once

#include "hostapi/memb_definition.h"

namespace timberfw {

// The host member-service kind of a member type: 11 for type 3, 10 for type 4, else 9.
SHORT MemberServiceKind(LONG memberType);

// Writes the module's defaults of a member type over whatever the record holds.
void WriteModuleDefaults(LONG memberType, MEMB_Definition& record);

// The host's definition for the type's service kind (when the host gives one), then the
// module's defaults.
void BuildMemberDefinition(LONG memberType, MEMB_Definition& record);

}  // namespace timberfw
