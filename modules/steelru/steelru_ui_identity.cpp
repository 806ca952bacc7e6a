// The steelru module as its dialogs name it, with its picture kinds. The module finds its own
// bitmaps by its file name, so the file must keep that name.
#include "common/moduleui/module_ui_identity.h"
#include "modules/steelru/steelru_names.h"
#include "modules/steelru/tables/steelru_tables.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity{
        .iconId = steelru::kIconId,
        .dllName = steelru::kDllName,
        .codeName = steelru::kCodeName,
        .shortName = steelru::kShortName,
        .pictures = &steelru::kPictureCatalog,
    };
    return identity;
}
