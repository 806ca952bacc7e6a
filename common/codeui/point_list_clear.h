// The reset of an internal-points list when a dialog picks a case that does not use it.
#pragma once

#include "common/codefw/definition_record.h"

namespace codeui {

// Empties point list `list` (1..4) of the record's points part and clears its three options;
// whether the list is enabled stays as it was. A record without a points part is left alone.
void ClearPointList(const codefw::RecordParts& parts, int list);

}  // namespace codeui
