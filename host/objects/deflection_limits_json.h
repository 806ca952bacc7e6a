// The member file's deflection limits of a definition (definition.deflectionLimits).
#pragma once

#include "host/objects/deflection_limit_values.h"
#include "host/objects/json_fields.h"

namespace host {

// {"finalY": n, "finalZ": n, "finalYZ": n, "displacementX": n, "displacementY": n,
//  "precamber": {"mode": 1 to 3, "y": m, "z": m}}, every field optional but the precamber's mode;
// a check takes its divisor n, or false to switch it off; a precamber of mode 1 takes no values.
// Throws JsonFieldError naming the field.
DeflectionLimitValues ReadDeflectionLimits(const JsonField& field);

}  // namespace host
