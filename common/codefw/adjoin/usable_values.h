// Whether the values the factor is computed from describe real members: a modulus, second
// moment or length at or below 1e-12, negative, not finite or beyond the physical range, or a
// release code other than 0 and 1, was made up, and no factor is computed from it. So was an
// adjoining element of no length: its far point on the node or on the far point before it.
#pragma once

#include "common/codefw/adjoin_data.h"
#include "common/codefw/buck_axis_block.h"

namespace codefw {

// The host's model: the member's modulus and second moment, the node coordinates and release
// codes, and every element of every adjoining member, each longer than a billionth of the
// member's length (and than 1e-12).
bool UsableAdjoinModel(const AdjoinData& data);

// The ratio path: the member's own length and second moment, and the items of the block. An
// item of 0 is no member; one that is negative, not finite or beyond the range is made up.
bool UsableAdjoinBlock(const BuckAxisBlock& block, double memberLength, double stiffness);

}  // namespace codefw
