// The woodpol module as its dialogs name it, with its picture kinds. The module finds its own
// bitmaps by its file name, so the file must keep that name.
#include "common/moduleui/module_ui_identity.h"
#include "modules/woodpol/tables/pn_picture_catalog.h"
#include "modules/woodpol/woodpol_names.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity{
        .iconId = woodpol::kIconId,
        .dllName = woodpol::kDllName,
        .codeName = woodpol::kCodeName,
        .shortName = woodpol::kShortName,
        .pictures = &woodpol::kPnPictureCatalog,
    };
    return identity;
}
