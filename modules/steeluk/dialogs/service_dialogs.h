// steeluk's code-level dialogs as the code service opens them: the member definition, shown
// modeless, and the manual verification, run modal. The module has no calculation-configuration
// dialog.
#pragma once

#include "common/codefw/code_service_dialogs.h"

namespace steeluk {

// The table the module puts into its module definition.
const codefw::CodeServiceDialogs& ServiceDialogs();

// Shows the member definition dialog modeless on a copy of record (a steeluk record): true when
// its window was made; the dialog then belongs to its window and hands the definition to the
// host on OK. false when it could not be shown (no language library or template).
bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context);

}  // namespace steeluk
