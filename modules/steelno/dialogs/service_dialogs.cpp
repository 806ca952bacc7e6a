/*
 * Gives the code service a table of entry points for steelno's dialogs and implements the two it
 * offers.
 */
#include "modules/steelno/dialogs/service_dialogs.h"

#include "modules/steelno/dialogs/mbdlg_memb_def_dlg.h"
#include "modules/steelno/dialogs/mvdlg_manual_veriv_dlg.h"

namespace steelno {

// The table is static, so the returned reference stays valid for the whole run of the program.
const codefw::CodeServiceDialogs& ServiceDialogs()
{
    static constexpr codefw::CodeServiceDialogs dialogs{
        .openMemberDefinition = &OpenMemberDefinitionDialog,
        .runManualVerification = &RunManualVerificationDialog,
        .runCalcConfiguration = nullptr,
    };
    return dialogs;
}

// A run that could not show the dialog answers 0 (no template) or -1 (no window).
bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context)
{
    // dialogValue becomes the dialog's owner id, which it passes on to the buckling and flange
    // length dialogs.
    MBDLG_MembDefDlg dialog(dialogValue, parent, record, &context);
    // Both 0 and -1 become false. Cancel ends with a positive code too (IDCANCEL is 2, IDOK is 1),
    // so true does not mean that the user accepted.
    return dialog.Run(1) > 0;
}

INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification)
{
    return codeui::RunManualVerification<MVDLG_ManualVerivDlg>(parent, context, verification);
}

}  // namespace steelno
