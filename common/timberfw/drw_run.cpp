#include "common/timberfw/drw_run.h"

#include "common/timberfw/drw_main.h"
#include "common/timberfw/ec5_results.h"
#include "platform/ui/win_types.h"

namespace timberfw {

// The dialog lives for its run only.
void RunDetailChecksDialog(EC5_Results& holder, IQDsnMembRes* owner, LONG parent)
{
    CWnd* parentWindow = parent != 0 ? CWnd::FromHandle(platform::ui::HwndFromParam(static_cast<ULONG>(parent))) : nullptr;
    DRW_Main dialog(holder.Context(), &holder.DetailInput(), parentWindow);
    dialog.Run(owner, &holder.DetailChecks());
}

}  // namespace timberfw
