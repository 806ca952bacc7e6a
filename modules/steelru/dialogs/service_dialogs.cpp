/*
 * Collects steelru's dialog functions in one constant table for the code service.
 */
#include "modules/steelru/dialogs/service_dialogs.h"

#include "modules/steelru/dialogs/cnfdlg_calc_conf_dlg.h"

namespace steelru {

const codefw::CodeServiceDialogs& ServiceDialogs()
{
    // Static, so the returned reference stays valid after the call.
    static constexpr codefw::CodeServiceDialogs dialogs{
        .openMemberDefinition = &OpenMemberDefinitionDialog,
        .runManualVerification = &RunManualVerificationDialog,
        .runCalcConfiguration = &RunCalcConfigurationDialog,
    };
    return dialogs;
}

}  // namespace steelru
