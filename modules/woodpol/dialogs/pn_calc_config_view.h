// woodpol's calculation configuration as the framework's configuration dialog edits it: the
// fields the dialog shows, moved into a framework record and back. Item 2 travels in the
// framework record's first own long.
#pragma once

#include "common/codefw/calc_config_record.h"
#include "modules/woodpol/config/pn_calc_config_record.h"

namespace woodpol {

// The framework record holding what the dialog shows of record.
codefw::CalcConfigRecord DialogViewOf(const CalcConfigRecord& record);

// The fields the dialog edits, from view into record; the stream lists stay as they are.
void TakeDialogView(const codefw::CalcConfigRecord& view, CalcConfigRecord& record);

// The field of check box 2066 in the view.
LONG& Item2Of(codefw::CalcConfigRecord& view);

}  // namespace woodpol
