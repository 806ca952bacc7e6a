#include "modules/woodpol/dialogs/service_dialogs.h"

#include <memory>

#include "modules/woodpol/dialogs/mbdlg_memb_def_dlg.h"
#include "modules/woodpol/dialogs/mvdlg_manual_veriv_dlg.h"

namespace woodpol {

const codefw::CodeServiceDialogs& ServiceDialogs()
{
    // An empty entry makes its slot fail.
    static constexpr codefw::CodeServiceDialogs dialogs{
        .openMemberDefinition = nullptr,
        .openMemberDefinitionInMode = &OpenMemberDefinitionDialog,
        .runManualVerification = &RunManualVerificationDialog,
        .runCalcConfiguration = nullptr,
    };
    return dialogs;
}

// A modal run that could not show the dialog answers 0 (no template) or -1 (no window).
bool OpenMemberDefinitionDialog(LONG runMode, LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context)
{
    auto dialog = std::make_unique<MBDLG_MembDefDlg>(dialogValue, parent, record, &context);
    if (runMode == 0) return codeui::ShowModeless(std::move(dialog));
    return dialog->Run(static_cast<int>(runMode)) > 0;
}

}  // namespace woodpol
