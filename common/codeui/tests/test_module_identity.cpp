// The identity of the test executable standing in for a framework-A module, with the framework's
// picture kinds.
#include "common/codeui/framework_pictures.h"
#include "common/moduleui/tests/test_ui_identity.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity =
        testing::TestUiIdentity("codeui_tests", "codeui", &codeui::kFrameworkPictures);
    return identity;
}
