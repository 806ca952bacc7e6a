/*
 * Runs the manual verification by giving the framework's RunManualVerification steeljp's dialog
 * class and passing its arguments through.
 */
#include "modules/steeljp/dialogs/service_dialogs.h"
#include "modules/steeljp/dialogs/mvdlg_manual_veriv_dlg.h"

namespace codeui {

INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification)
{
    return RunManualVerification<MVDLG_ManualVerivDlg>(parent, context, verification);
}

}  // namespace codeui
