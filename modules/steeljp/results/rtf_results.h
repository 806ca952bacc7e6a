// The answers to the keys of steeljp's RTF report template: the framework's key protocol over
// steeljp's key tables (report_keys.h).
#pragma once

#include "common/codefw/results/report_keys.h"
#include "modules/steeljp/results/res_results.h"

namespace steeljp {

using RTF_Results = codefw::RTF_Results<RES_Results>;

}  // namespace steeljp
