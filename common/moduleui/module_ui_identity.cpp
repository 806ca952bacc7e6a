/*
 * Passes on the fields of the identity that the running module defines, so shared dialog code
 * needs no knowledge of the module.
 */
#include "common/moduleui/module_ui_identity.h"

namespace moduleui {

int GetModuleIconId() { return ThisModuleUiIdentity().iconId; }
LPCSTR GetModuleDllName() { return ThisModuleUiIdentity().dllName; }
LPCSTR GetCodeName() { return ThisModuleUiIdentity().codeName; }
LPCSTR GetModuleShortName() { return ThisModuleUiIdentity().shortName; }

const PictureCatalog& GetModulePictures()
{
    // Static, so that the returned reference stays valid after the call.
    static constexpr PictureCatalog kNone{};
    const PictureCatalog* pictures = ThisModuleUiIdentity().pictures;
    return pictures != nullptr ? *pictures : kNone;
}

}  // namespace moduleui
