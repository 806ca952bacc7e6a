// The identity of the test executable standing in for steeljp, with steeljp's picture kinds.
#include "common/codeui/framework_pictures.h"
#include "common/moduleui/tests/test_ui_identity.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity =
        testing::TestUiIdentity("steeljp_dialogs_tests", "codeui", &codeui::kFrameworkPictures);
    return identity;
}
