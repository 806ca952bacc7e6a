// The identity of the test executable standing in for a module.
#include "common/codeui/module_ui_identity.h"

const codeui::ModuleUiIdentity& codeui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity{
        .iconId = 1,
        .dllName = "codeui_tests",
        .codeName = "Test code",
        .shortName = "codeui",
    };
    return identity;
}
