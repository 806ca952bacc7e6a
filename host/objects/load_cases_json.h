// Reads the load cases of a member file ("loadCases"; docs/member-format.md).
#pragma once

#include "host/objects/json_fields.h"
#include "host/objects/load_case_values.h"

namespace host {

// Throws JsonFieldError naming the field: a case number given twice, a simple set (no
// combinations) of more than one case, a component of a case the set does not hold, an empty
// list of cases, combinations or deflections.
LoadCaseSetValues ReadLoadCases(const JsonField& field);

}  // namespace host
