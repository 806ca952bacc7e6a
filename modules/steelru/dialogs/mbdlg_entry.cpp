// steelru's code-level dialogs as the code service opens them.
#include <memory>

#include "modules/steelru/dialogs/mbdlg_memb_def_dlg.h"
#include "modules/steelru/dialogs/mvdlg_manual_veriv_dlg.h"
#include "modules/steelru/dialogs/service_dialogs.h"

namespace steelru {

// The dialog belongs to its window once that is made; a dialog that could not be shown goes.
bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context)
{
    auto dialog = std::make_unique<MBDLG_MembDefDlg>(dialogValue, parent, record, &context);
    if (dialog->Run(0) == 0 || !IsWindow(dialog->m_hWnd)) return false;
    dialog.release()->DeleteWithWindow();
    return true;
}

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

}  // namespace steelru
