// The lengths the length factors of a member of the COM path give, each held to the least length
// its row of the door's table gives (leastLength: no member buckles over less than 0.1 m), not by a
// floor of the factor's own: purlins every 1.2 m on a 30 m rafter written as a factor of 0.04 are
// real, a factor of 1 typed ÷ 1000 is not.
// - the definition's factors, times the length the code takes them over: CoefY and CoefZ the
//   system length about their axis (definition.bucklingLengthY/Z, -f of the member length), a
//   flange's factor (UppFlangeCoef, LowFlangeCoef) the member length, in steelno the system length
//   about z;
// - a segment's factor, times its segment: its share of the system length (buckling about y and
//   z) or of the member length (the flanges, the stretches out of plane). A segment shorter than
//   twice the least length is held by half its own length instead, the length over which a
//   segment held against rotation at both ends buckles: a restraint at a column face 0.15 m from
//   the member's end leaves a real segment of 0.15 m, factor 0.5.
// A factor at or below 0 (none, or no buckling) gives no length; a base the file does not give
// (no member length for -f) holds nothing.
#pragma once

#include <vector>

#include "host/codecheck/read/span_judge.h"
#include "host/objects/member_model.h"

namespace codecheck {

// "definition.parameters.CoefZ = 0.001 times the system length about z (definition.bucklingLengthZ
// = -1 times definition.memberLength = 30 m: 30 m) gives 0.03 m: shorter than any member buckles
// over (0.1 m at least); --trust-units checks it as written"; one per factor, refusals all.
std::vector<Finding> FactorLengthFindings(const host::MemberModel& model, unsigned codeBit);

}  // namespace codecheck
