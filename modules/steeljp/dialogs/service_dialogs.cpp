/*
 * Provides the table of steeljp's three code-level dialogs; it is static, so the returned
 * reference stays valid after the call.
 */
#include "modules/steeljp/dialogs/service_dialogs.h"

namespace codeui {

const codefw::CodeServiceDialogs& ServiceDialogs()
{
    static constexpr codefw::CodeServiceDialogs dialogs{
        .openMemberDefinition = &OpenMemberDefinitionDialog,
        .runManualVerification = &RunManualVerificationDialog,
        .runCalcConfiguration = &RunCalcConfigurationDialog,
    };
    return dialogs;
}

}  // namespace codeui
