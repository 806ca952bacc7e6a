// steeluk's results record described for the framework (codefw/result_fields.h): its checks and
// its results objects work from this one table.
#pragma once

#include "common/codefw/result_fields.h"
#include "modules/steeluk/calc/code_result.h"

namespace steeluk {

extern const codefw::ResultFields<CODE_Result> kUkResultFields;

}  // namespace steeluk
