// steelno's parameter keys and their mapping onto its record: what the member-definition object
// answers when the host asks for, reads or sets a value by name (modulecore/param_key_access.h).
// Ids 4, 7, 8, 9, 11, 12, 15 to 19, 24 to 27, 51 and 52 are listed.
#pragma once

#include "common/modulecore/param_key_access.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

const modulecore::ParamKeyAccess<MembDefRecord>& MembDefKeys();

}  // namespace steelno
