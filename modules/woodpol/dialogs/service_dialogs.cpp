#include "modules/woodpol/dialogs/service_dialogs.h"

#include "modules/woodpol/dialogs/mvdlg_manual_veriv_dlg.h"

namespace woodpol {

const codefw::CodeServiceDialogs& ServiceDialogs()
{
    // Filled as the dialogs are built; an empty entry makes its slot fail as before.
    static constexpr codefw::CodeServiceDialogs dialogs{
        .openMemberDefinition = nullptr,
        .openMemberDefinitionInMode = nullptr,
        .runManualVerification = &RunManualVerificationDialog,
        .runCalcConfiguration = nullptr,
    };
    return dialogs;
}

}  // namespace woodpol
