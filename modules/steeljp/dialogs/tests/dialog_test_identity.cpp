// The identity of the test executable standing in for steeljp, with steeljp's picture kinds.
#include "modules/steeljp/dialogs/picture_catalog.h"
#include "common/moduleui/tests/test_ui_identity.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity =
        testing::TestUiIdentity("steeljp_dialogs_tests", "codeui", &steeljp::kPictureCatalog);
    return identity;
}
