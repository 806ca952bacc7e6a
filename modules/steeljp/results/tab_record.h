// The one virtual base of steeljp's results tables (the framework's), with steeljp's record.
#pragma once

#include "common/codefw/results/tab_record.h"
#include "modules/steeljp/results/aij_results.h"

namespace steeljp {

using TAB_Record = codefw::TAB_Record;

}  // namespace steeljp
