// steeljp's code-level dialogs as the code service opens them.
#pragma once

#include "common/codefw/code_service_dialogs.h"
#include "common/codeui/cnfdlg_entry.h"

namespace codeui {

// The table a module puts into its module definition.
const codefw::CodeServiceDialogs& ServiceDialogs();

// The dialog edits steeljp's struct: a record of another module throws std::logic_error.
bool OpenMemberDefinitionDialog(LONG dialogValue, HWND parent, const codefw::DefinitionRecord& record,
                                codefw::ModuleContext& context);
INT_PTR RunManualVerificationDialog(HWND parent, codefw::ModuleContext& context, IUnknown* verification);

}  // namespace codeui
