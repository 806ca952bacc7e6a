// The reset of an internal-points list when a dialog picks a case that does not use it.
#pragma once

#include "modules/steeljp/definition/memb_def_record.h"

namespace codeui {

// Empties point list `list` (1..4) of record and clears its three options; whether the list is
// enabled stays as it was.
void ClearPointList(steeljp::MembDefRecord& record, int list);

}  // namespace codeui
