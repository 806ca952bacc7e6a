#include "modules/woodpol/dialogs/service_dialogs.h"

namespace woodpol {

const codefw::CodeServiceDialogs& ServiceDialogs()
{
    // Filled as the dialogs are built; an empty entry makes its slot fail as before.
    static constexpr codefw::CodeServiceDialogs dialogs{
        .openMemberDefinition = nullptr,
        .openMemberDefinitionInMode = nullptr,
        .runManualVerification = nullptr,
        .runCalcConfiguration = nullptr,
    };
    return dialogs;
}

}  // namespace woodpol
