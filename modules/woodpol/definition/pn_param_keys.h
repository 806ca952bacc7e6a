// woodpol's parameter keys and their mapping onto its record: what the member-definition object
// answers when the host asks for, reads or sets a value by name (modulecore/param_key_access.h).
// 37 ids are listed; the shared table names LEffectZ twice, so the list holds 38 names.
#pragma once

#include "common/modulecore/param_key_access.h"
#include "modules/woodpol/definition/pn_memb_def.h"

namespace woodpol {

const modulecore::ParamKeyAccess<MembDefRecord>& MembDefKeys();

}  // namespace woodpol
