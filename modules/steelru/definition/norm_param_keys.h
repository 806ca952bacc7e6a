// steelru's parameter keys and their mapping onto its record: what the member-definition object
// answers when the host asks for, reads or sets a value by name (modulecore/param_key_access.h).
// Ids 4, 6, 8, 9, 11, 12, 15, 16, 18, 24 to 27 and 204 to 207 are listed; gammaM0 (50) and
// gammaM1 (51) are set and read by name but not listed.
#pragma once

#include "common/modulecore/param_key_access.h"
#include "modules/steelru/definition/memb_def_record.h"

namespace steelru {

const modulecore::ParamKeyAccess<MembDefRecord>& MembDefKeys();

}  // namespace steelru
