// A timber section of two pieces b x h side by side, tw apart (host shape 44), is checked by its
// pieces: each piece's b and h (torsion, fire, the pieces of a built-up column) and the gap tw
// between them. Beside the agreements of its area and extents (rectangle_bounds.h):
// - a piece's width b and depth h above 0: left out or 0, the pieces' checks have no piece, and
//   no unit gives one (refused whatever the user trusts);
// - the gap at most 12·b: the shafts of a spaced column lie at most 3·b apart with packs and 6·b
//   with gussets, and a section of two pieces farther apart is two members; a gap typed in cm or
//   mm beside a piece in m lies far beyond.
#pragma once

#include <vector>

#include "host/codecheck/read/section_view.h"
#include "host/codecheck/read/span_judge.h"
#include "host/objects/member_model.h"

namespace codecheck {

// "section.properties.tw = 6 m cannot belong with section.properties.b = 0.115 m: ..."; one per
// value broken, of each view of a timber section of two pieces.
std::vector<Finding> TwoPieceFindings(const host::MemberModel& model, SectionMaterial material);

}  // namespace codecheck
