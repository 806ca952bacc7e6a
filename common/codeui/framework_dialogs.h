// The framework's code-level dialogs as the code service opens them.
#pragma once

#include "common/codefw/code_service_dialogs.h"

namespace codeui {

// The table a module puts into its module definition.
const codefw::CodeServiceDialogs& FrameworkDialogs();

// The dialog edits steeljp's struct: a record of another module throws std::logic_error.
bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context);
INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification);
INT_PTR RunCalcConfigurationDialog(HWND parent, codefw::CalcConfigRecord& record, codefw::ModuleContext& context);

}  // namespace codeui
