// woodfr's member-definition parameters by key name: woodeu's 46 keys with the load's level on
// the section (id 16, "LoadLevel") in place of the load's distance (id 20, "DistXY"), which
// woodfr does not support.
#pragma once

#include "common/modulecore/param_key_access.h"
#include "hostapi/memb_definition.h"

namespace woodfr {

inline constexpr LONG kFrLoadLevelKey = 16;

const modulecore::ParamKeyAccess<MEMB_Definition>& FrParamKeys();

}  // namespace woodfr
