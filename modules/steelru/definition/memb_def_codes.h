// The codes a steelru member definition may hold in the fields the checks branch on. A record
// from an old or foreign stream can hold others; a check never guesses what such a code meant.
#pragma once

#include "modules/steelru/definition/memb_def_record.h"

namespace steelru {

// True when every coded field lies within what the keys and the dialogs store: buckling types
// 0..15 (the pictures of kind 0) or 1000, flange types 0..3 (kind 2), load types 0..5 (kind 5),
// load levels 0..1 (kind 4), moment-diagram codes 0..4 and the lateral-buckling switch 0..1.
bool HasKnownCodes(const MembDefRecord& record);

}  // namespace steelru
