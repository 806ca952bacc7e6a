#include "modules/steelru/dialogs/service_dialogs.h"

namespace steelru {

const codefw::CodeServiceDialogs& ServiceDialogs()
{
    static constexpr codefw::CodeServiceDialogs dialogs{
        .openMemberDefinition = &OpenMemberDefinitionDialog,
        .runManualVerification = &RunManualVerificationDialog,
    };
    return dialogs;
}

}  // namespace steelru
