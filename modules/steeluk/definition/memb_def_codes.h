// The codes a steeluk member definition may hold in the fields its checks and dialogs branch on.
// A record from an old or foreign stream can hold others; a check never guesses what such a code
// meant.
#pragma once

#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {

// The flange cases of a LaterBuck setting: the beam table (16 cases) for 0, the cantilever table
// (34 cases) for any other.
int FlangeCaseCount(SHORT laterBuck);

// True when every coded field lies within what the keys and the dialogs store: buckling types
// 0..11 (the pictures of kind 0) or 1000, moment-factor cases 0..5 or 1000, load levels 0..4,
// LaterBuck 0..2, flange cases of the LaterBuck's table and strut curves 0..4.
bool HasKnownCodes(const BS59_MembParams& params);
bool HasKnownCodes(const MembDefRecord& record);

}  // namespace steeluk
