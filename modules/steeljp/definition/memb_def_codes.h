// The codes a member definition may hold in the fields the checks branch on. A record from an
// old or foreign stream can hold others; a check never guesses what such a code meant.
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"

namespace steeljp {

// True when every coded field lies within its map: the buckling types (the pictures of
// kind 0, or 1000 for a host condition without one), the lateral-buckling type (0 none,
// 1 and 2 checked) and the flange length types (the pictures of kind 3).
bool HasKnownCodes(const MembDefRecord& record);

}  // namespace steeljp
