// woodpol's detailed-check dialog as the member's results run it (ResultsModule::runDetailedDialog).
#pragma once

#include "common/codefw/module_context.h"
#include "common/codefw/results/detailed_report.h"
#include "platform/ui/win_types.h"

struct IQDsnMembRes;

namespace woodpol {

// One modal run over woodpol's detailed checks (nothing for another module's); owner is the
// member-results object the host is notified with.
void RunPnDetailedDialog(codefw::DetailedReport& detailed, IQDsnMembRes* owner, codefw::ModuleContext* context,
                         HWND parent);

}  // namespace woodpol
