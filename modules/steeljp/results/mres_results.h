// The complete results of one checked member: the framework's results object over steeljp's
// lines, report keys and results dialog.
#pragma once

#include <memory>

#include "common/codefw/results/mres_results.h"
#include "modules/steeljp/results/resdlg_ultimate_dlg.h"
#include "modules/steeljp/results/rtf_results.h"

namespace steeljp {

using MRES_Results = codefw::MRES_Results<RTF_Results, RESDLG_UltimateDlg>;

std::unique_ptr<codefw::MemberResults> CreateMemberResults();

}  // namespace steeljp
