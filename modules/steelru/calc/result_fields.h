// steelru's results record described for the framework (codefw/result_fields.h): its checks and
// its results objects work from this one table.
#pragma once

#include "common/codefw/result_fields.h"
#include "modules/steelru/calc/code_result.h"

namespace steelru {

extern const codefw::ResultFields<CODE_Result> kSnipResultFields;

}  // namespace steelru
