// Moving member definitions between the host's definition objects and the module's records.
#pragma once

#include "hostapi/iqdsn_memb_def.h"
#include "hostapi/memb_definition.h"

namespace timberfw {

// The member kind of a record from the tag of a definition object, and back: 2 and 2, 3 and 4,
// 4 and 3; anything else is 1.
SHORT MemberKindOfTag(LONG tag);

// The object's definition (its stream form), its tag as the member kind and its member length
// into record: 1, or 0 when the stream cannot be made, saved or read (record as it was).
int CodeService_ReadMember(IQDsnMembDef* definition, MEMB_Definition& record);

}  // namespace timberfw
