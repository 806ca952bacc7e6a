// steelno's results record described for the framework (codefw/result_fields.h): its checks and
// its results objects work from this one table.
#pragma once

#include "common/codefw/result_fields.h"
#include "modules/steelno/calc/code_result.h"

namespace steelno {

extern const codefw::ResultFields<CODE_Result> kNsResultFields;

}  // namespace steelno
