// The answers to the keys of steeljp's RTF report template: its lines over the framework's key
// protocol, which reads steeljp's key tables (report_keys.h).
#pragma once

#include "modules/steeljp/results/res_results.h"

namespace steeljp {

using RTF_Results = RES_Results;

}  // namespace steeljp
