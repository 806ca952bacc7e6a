// The steeljp module as its dialogs name it, with framework A's picture kinds. The module finds
// its own bitmaps and icon by its file name, so the file must keep that name.
#include "modules/steeljp/dialogs/picture_catalog.h"
#include "common/moduleui/module_ui_identity.h"
#include "modules/steeljp/steeljp_names.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity{
        .iconId = steeljp::kIconId,
        .dllName = steeljp::kDllName,
        .codeName = steeljp::kCodeName,
        .shortName = steeljp::kShortName,
        .pictures = &steeljp::kPictureCatalog,
    };
    return identity;
}
