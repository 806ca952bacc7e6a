/*
 * Answers what the shared dialogs ask about their module, each getter reading one field of the
 * identity that ThisModuleUiIdentity() returns.
 */
#include "common/codeui/module_ui_identity.h"

namespace codeui {

int GetModuleIconId() { return ThisModuleUiIdentity().iconId; }
LPCSTR GetModuleDllName() { return ThisModuleUiIdentity().dllName; }
LPCSTR GetCodeName() { return ThisModuleUiIdentity().codeName; }
LPCSTR GetModuleShortName() { return ThisModuleUiIdentity().shortName; }

}  // namespace codeui
