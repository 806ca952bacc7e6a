#include "modules/steeljp/dialogs/service_dialogs.h"
#include "modules/steeljp/dialogs/mvdlg_manual_veriv_dlg.h"

namespace codeui {

// The host's object is asked for its manual-verification interface; without it nothing is shown.
INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification)
{
    platform::ComPtr<HostManualVerification> host;
    if (verification == nullptr ||
        FAILED(verification->QueryInterface(HostManualVerification::iid, host.OutVoid())) || !host)
        return MVDLG_ManualVerivDlg::kNotShown;
    MVDLG_ManualVerivDlg dialog(parent, &context, host.Get());
    return dialog.Run();
}

}  // namespace codeui
