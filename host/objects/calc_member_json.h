// The member file of a code checked through a factory export (calc_member.h): the code, the
// member's framework-C values, its profile, the forces at the calculation point and along the
// member, its material and what the host asks of the calculation. The format is described in
// docs/member-format.md.
#pragma once

#include "host/objects/calc_member.h"
#include "host/objects/json_fields.h"

namespace host {

// Throws JsonFieldError naming the field that is missing, unknown, of the wrong type or out of
// range.
CalcMemberValues ReadCalcMember(const JsonField& root);

}  // namespace host
