// Relations between a member file's values outside its section (section_relations.h), held beside
// the span of each value (field_table.h):
// - a length given as -f times another (a buckling length of the member length, a steelnl length
//   of its reference length) is no shorter than any member buckles over, 0.1 m, and no longer
//   than the longest buckling length, 2000 m; f itself is held as a length factor;
// - a length factor gives a length no shorter than any member buckles over (factor_lengths.h); a
//   buckling length given in m is held by its own span, not by its member's length: restraints
//   every 0.5 m along a 30 m chord are real;
// - a steelnl lateral-buckling reference length, ltbCoefA or ltbCoefB times the member length
//   about z, from 0.1 m to 500 m, beyond any member's;
// - no steel's ultimate strength below its yield strength, no timber's fifth-percentile modulus
//   above its mean modulus;
// - an apex zone's stressed volume V/V0 (V0 = 0.01 m³) no smaller than a tenth of b·hap², the
//   section's width times the square of the apex depth.
// A segment's length is no relation: a short segment between restraints is real (a restraint at a
// column face near the member's end); its factor is held by the length it gives over it.
#pragma once

#include <vector>

#include "host/codecheck/read/span_judge.h"
#include "host/objects/member_model.h"

namespace codecheck {

// "definition.bucklingLengthZ = -0.01 (0.01 times definition.memberLength = 6 m: 0.06 m) is shorter
// than any member buckles over (0.1 m at least); --trust-units checks it as written"; one per
// relation broken, refusals all.
// codeBit: the code the member is checked to (field_table.h), which says what its factors are
// taken over.
std::vector<Finding> MemberRelationFindings(const host::MemberModel& model, unsigned codeBit);

}  // namespace codecheck
