// The steeljp module as its dialogs name it. The module finds its own bitmaps and icon by
// its file name, so the file must keep that name.
#include "common/codeui/module_ui_identity.h"
#include "modules/steeljp/steeljp_names.h"

const codeui::ModuleUiIdentity& codeui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity{
        .iconId = steeljp::kIconId,
        .dllName = steeljp::kDllName,
        .codeName = steeljp::kCodeName,
        .shortName = steeljp::kShortName,
    };
    return identity;
}
