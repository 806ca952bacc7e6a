#include "modules/steeluk/dialogs/service_dialogs.h"

#include <memory>

#include "modules/steeluk/dialogs/mbdlg_memb_def_dlg.h"

namespace steeluk {

// Seam: the manual verification is not built yet; slot 10 answers E_FAIL without it.
const codefw::CodeServiceDialogs& ServiceDialogs()
{
    static constexpr codefw::CodeServiceDialogs dialogs{
        .openMemberDefinition = &OpenMemberDefinitionDialog,
        .runManualVerification = nullptr,
        .runCalcConfiguration = nullptr,
    };
    return dialogs;
}

bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context)
{
    return codeui::ShowModeless(std::make_unique<MBDLG_MembDefDlg>(dialogValue, parent, record, &context));
}

}  // namespace steeluk
