// What the dialog layer needs to know of the module it runs in. Each module defines
// ThisModuleUiIdentity() with its own values.
#pragma once

#include "common/moduleui/picture_catalog.h"
#include "platform/com/types.h"

namespace moduleui {

struct ModuleUiIdentity {
    int iconId;             // the dialogs' icon among the module's own resources
    const char* dllName;    // the module file: its own bitmaps and icon are found through it
    const char* codeName;   // appended to dialog captions
    const char* shortName;  // names the help file
    const PictureCatalog* pictures = nullptr;  // null: the module has no picture kinds
};

const ModuleUiIdentity& ThisModuleUiIdentity();

int GetModuleIconId();
LPCSTR GetModuleDllName();
LPCSTR GetCodeName();
LPCSTR GetModuleShortName();
// The module's picture catalogue; an empty one when the module has none.
const PictureCatalog& GetModulePictures();

}  // namespace moduleui
