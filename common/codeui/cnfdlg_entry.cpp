/*
 * Wraps the dialog class in a plain function; the dialog object lives just for the one modal run.
 */
#include "common/codeui/cnfdlg_calc_conf_dlg.h"
#include "common/codeui/cnfdlg_entry.h"

namespace codeui {

INT_PTR RunCalcConfigurationDialog(HWND parent, codefw::CalcConfigRecord& record, codefw::ModuleContext& context)
{
    CNFDLG_CalcConfDlg dialog(parent, &record, &context, 0);
    return dialog.Run();
}

}  // namespace codeui
