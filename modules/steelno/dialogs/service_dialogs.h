// steelno's code-level dialogs as the code service opens them: the member definition, run
// modal, and the manual verification. The module has no calculation configuration dialog.
#pragma once

#include "common/codefw/code_service_dialogs.h"

namespace steelno {

// The table the module puts into its module definition.
const codefw::CodeServiceDialogs& ServiceDialogs();

// Runs the member definition dialog modal on a copy of record (a steelno record; another
// module's throws std::logic_error): true when it was shown and ended, with the definition
// handed to the host on OK; false when it could not be shown.
bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context);
INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification);

}  // namespace steelno
