// One item numbering over both limit states: item 0 is the row of column titles, items 1..98
// are the ultimate items, items from 99 the serviceability items (none here).
#pragma once

#include "common/codefw/results/tab_tables.h"
#include "modules/steeljp/results/tab_record.h"

namespace steeljp {

using TAB_Ultimate = codefw::TAB_Ultimate<AijResults>;
using TAB_Service = codefw::TAB_Service<AijResults>;
using TAB_Results = codefw::TAB_Results<AijResults>;

}  // namespace steeljp
