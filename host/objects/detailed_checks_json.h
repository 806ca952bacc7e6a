// Reads the detailed checks of a member file ("detailedChecks"; docs/member-format.md): an object
// of checks, each an object of fields, each a number or a list of numbers.
#pragma once

#include <vector>

#include "host/objects/detailed_checks_values.h"
#include "host/objects/json_fields.h"

namespace host {

// Throws JsonFieldError naming the field: a check that is not an object, a value that is neither
// a number nor a list of numbers.
std::vector<DetailedPartValues> ReadDetailedChecks(const JsonField& field);

}  // namespace host
