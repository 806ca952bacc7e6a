// The identity of the test executable standing in for a framework-A module, with the framework's
// picture kinds.
#include "common/codeui/framework_pictures.h"
#include "common/moduleui/module_ui_identity.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity{
        .iconId = 1,
        .dllName = "codeui_tests",
        .codeName = "Test code",
        .shortName = "codeui",
        .pictures = &codeui::kFrameworkPictures,
    };
    return identity;
}
