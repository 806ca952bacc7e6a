// The test variant's parameter keys: the buckling coefficients, the load level (id 16) and the
// safety factor; no distance of the load (id 20).
#pragma once

#include "common/modulecore/param_key_access.h"
#include "hostapi/memb_definition.h"

namespace timberfw_variant {

const modulecore::ParamKeyAccess<MEMB_Definition>& VariantParamKeys();

}  // namespace timberfw_variant
