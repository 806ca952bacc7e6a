// The identity of the test executable standing in for a module, with the picture catalogue of
// common/moduleui/tests/picture_test_module.h.
#include "common/moduleui/module_ui_identity.h"
#include "common/moduleui/tests/picture_test_module.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity{
        .iconId = 1,
        .dllName = "moduleui_tests",
        .codeName = "Test code",
        .shortName = "moduleui",
        .pictures = &testing::kTestPictures,
    };
    return identity;
}
