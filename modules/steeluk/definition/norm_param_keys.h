// steeluk's parameter keys and their mapping onto its record: what the member-definition object
// answers when the host asks for, reads or sets a value by name (modulecore/param_key_access.h).
// Ids 0, 1, 4, 5, 7, 8, 9, 11, 12, 15, 24 to 27, 29 to 31, 33 to 35 and 207 are listed.
#pragma once

#include "common/modulecore/param_key_access.h"
#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {

const modulecore::ParamKeyAccess<MembDefRecord>& MembDefKeys();

}  // namespace steeluk
