/*
 * Gives the code service its table of dialog entry points and opens the modeless member
 * definition.
 */
#include "modules/steeluk/dialogs/service_dialogs.h"

#include <memory>

#include "modules/steeluk/dialogs/mbdlg_memb_def_dlg.h"
#include "modules/steeluk/dialogs/mvdlg_manual_veriv_dlg.h"

namespace steeluk {

const codefw::CodeServiceDialogs& ServiceDialogs()
{
    // Static storage keeps the returned reference valid after the call.
    static constexpr codefw::CodeServiceDialogs dialogs{
        .openMemberDefinition = &OpenMemberDefinitionDialog,
        .runManualVerification = &RunManualVerificationDialog,
        .runCalcConfiguration = nullptr,
    };
    return dialogs;
}

bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context)
{
    // The dialog clones record, so the caller's may go once this returns; context is held by
    // pointer and must outlive the window.
    return codeui::ShowModeless(std::make_unique<MBDLG_MembDefDlg>(dialogValue, parent, record, &context));
}

}  // namespace steeluk
