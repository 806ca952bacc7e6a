// steelru's code-level dialogs as the code service opens them.
#include <memory>

#include "modules/steelru/dialogs/mbdlg_memb_def_dlg.h"
#include "modules/steelru/dialogs/mvdlg_manual_veriv_dlg.h"
#include "modules/steelru/dialogs/service_dialogs.h"

namespace steelru {

// dialogValue becomes the dialog's owner id. The dialog edits a clone, so record need not outlive
// this call.
bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context)
{
    // Ownership passes to ShowModeless, since the window has to live on after this function
    // returns.
    return codeui::ShowModeless(std::make_unique<MBDLG_MembDefDlg>(dialogValue, parent, record, &context));
}

INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification)
{
    return codeui::RunManualVerification<MVDLG_ManualVerivDlg>(parent, context, verification);
}

}  // namespace steelru
