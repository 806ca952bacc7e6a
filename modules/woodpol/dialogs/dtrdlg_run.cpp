/*
 * Runs the dialog modally for a report that is a PnDetailResults; for another kind the cast gives
 * null and the call returns without opening a window.
 */
#include "modules/woodpol/dialogs/dtrdlg_run.h"

#include "modules/woodpol/detail/pn_detail_results.h"
#include "modules/woodpol/dialogs/dtrdlg_detailed_dlg.h"

namespace woodpol {

void RunPnDetailedDialog(codefw::DetailedReport& detailed, IQDsnMembRes* owner, codefw::ModuleContext* context,
                         HWND parent)
{
    auto* results = dynamic_cast<PnDetailResults*>(&detailed);
    if (results == nullptr) return;
    DTRDLG_DetailedDlg dialog(*results, owner, context, parent ? CWnd::FromHandle(parent) : nullptr);
    dialog.Run(1);
}

}  // namespace woodpol
