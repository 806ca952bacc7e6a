/*
 * Gathers the openers of the framework's code-level dialogs in one constant table, valid for the
 * whole run of the program.
 */
#include "common/codeui/framework_dialogs.h"

namespace codeui {

const codefw::CodeServiceDialogs& FrameworkDialogs()
{
    static constexpr codefw::CodeServiceDialogs dialogs{
        .openMemberDefinition = &OpenMemberDefinitionDialog,
        .runManualVerification = &RunManualVerificationDialog,
        .runCalcConfiguration = &RunCalcConfigurationDialog,
    };
    return dialogs;
}

}  // namespace codeui
