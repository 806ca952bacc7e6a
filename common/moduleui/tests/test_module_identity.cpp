// The identity of the test executable standing in for a module, with the picture catalogue of
// common/moduleui/tests/picture_test_module.h.
#include "common/moduleui/tests/picture_test_module.h"
#include "common/moduleui/tests/test_ui_identity.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity =
        testing::TestUiIdentity("moduleui_tests", "moduleui", &testing::kTestPictures);
    return identity;
}
