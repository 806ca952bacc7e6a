// woodpol's code-level dialogs as the code service opens them: the member definition, run in the
// host's mode (modal for a nonzero mode, else modeless).
#pragma once

#include "common/codefw/code_service_dialogs.h"

namespace woodpol {

// The table the module puts into its module definition.
const codefw::CodeServiceDialogs& ServiceDialogs();

// Runs the member definition dialog on a copy of record (a woodpol record): modal when runMode is
// nonzero, true when it was shown and ended; modeless otherwise, true when its window was made
// (the dialog then belongs to its window). OK hands the definition to the host.
bool OpenMemberDefinitionDialog(LONG runMode, LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context);

}  // namespace woodpol
