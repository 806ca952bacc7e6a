// What the dialogs need to know of the module they run in. Each module defines
// ThisModuleUiIdentity() with its own values.
#pragma once

#include "platform/com/types.h"

namespace codeui {

struct ModuleUiIdentity {
    int iconId;             // the dialogs' icon among the module's own resources
    const char* dllName;    // the module file: its own bitmaps and icon are found through it
    const char* codeName;   // appended to dialog captions
    const char* shortName;  // names the help file
};

const ModuleUiIdentity& ThisModuleUiIdentity();

int GetModuleIconId();
LPCSTR GetModuleDllName();
LPCSTR GetCodeName();
LPCSTR GetModuleShortName();

}  // namespace codeui
