// The variant record's parameter keys: ids 4, 7, 8, 9, 11, 12, 15 to 19, 24 to 27, 51 and 52,
// with the module's own mapping of the host's codes.
#pragma once

#include "common/codefw/testing/variant_module/variant_record.h"
#include "common/modulecore/param_key_access.h"

namespace variantmodule {

const modulecore::ParamKeyAccess<VariantRecord>& VariantKeys();

}  // namespace variantmodule
