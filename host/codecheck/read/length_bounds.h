// Lengths no member has: a member, or a length over which it buckles (the definition's buckling
// lengths, a segment's share of them times its factor), above 0 and shorter than 0.1 m. Each is a
// value slipped by a thousand (6 m written 0.006), which takes buckling and lateral buckling out
// of the check; 0 stays "no length".
#pragma once

#include <string>
#include <vector>

#include "host/objects/member_model.h"

namespace codecheck {

// "definition.memberLength = 0.006 m is shorter than any member (0.1 m at least): ...; --trust-units
// checks it as written"; one per length, the member's first. None for a steelnl member, whose
// module refuses such lengths itself.
std::vector<std::string> LengthRefusals(const host::MemberModel& model);

}  // namespace codecheck
