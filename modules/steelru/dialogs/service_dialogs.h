// steelru's code-level dialogs as the code service opens them.
#pragma once

#include "common/codefw/code_service_dialogs.h"

namespace steelru {

// The table the module puts into its module definition.
const codefw::CodeServiceDialogs& ServiceDialogs();

// The dialog copies a record of steelru; another module's record throws std::logic_error.
bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context);
INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification);

}  // namespace steelru
