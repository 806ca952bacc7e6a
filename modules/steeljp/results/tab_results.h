// One item numbering over both limit states: item 0 is the row of column titles, items 1..98
// are the ultimate items, items from 99 the serviceability items (none here).
#pragma once

#include "common/codefw/results/tab_results.h"
#include "modules/steeljp/results/tab_record.h"

namespace steeljp {

using TAB_Ultimate = codefw::TAB_Ultimate;
using TAB_Service = codefw::TAB_Service;
using TAB_Results = codefw::TAB_Results;

}  // namespace steeljp
