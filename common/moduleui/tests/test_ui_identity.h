// The UI identity of a test executable that stands in for a module: icon 1 among its own
// resources and the code name "Test code".
#pragma once

#include "common/moduleui/module_ui_identity.h"

namespace moduleui::testing {

constexpr ModuleUiIdentity TestUiIdentity(const char* dllName, const char* shortName, const PictureCatalog* pictures)
{
    return ModuleUiIdentity{
        .iconId = 1,
        .dllName = dllName,
        .codeName = "Test code",
        .shortName = shortName,
        .pictures = pictures,
    };
}

}  // namespace moduleui::testing
