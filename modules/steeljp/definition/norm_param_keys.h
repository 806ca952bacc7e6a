// steeljp's parameter keys and their mapping onto its record: what the member-definition object
// answers when the host asks for, reads or sets a value by name (modulecore/param_key_access.h).
// Of the key table, ids 4, 6, 8, 9, 11, 12, 15, 18, 24 to 27, 98, 170 and 171 are supported.
#pragma once

#include "common/modulecore/param_key_access.h"
#include "modules/steeljp/definition/memb_def_record.h"

namespace steeljp {

const modulecore::ParamKeyAccess<MembDefRecord>& MembDefKeys();

}  // namespace steeljp
