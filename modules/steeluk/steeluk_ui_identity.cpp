// The steeluk module as its dialogs name it, with its picture kinds. The module finds its own
// bitmaps by its file name, so the file must keep that name.
#include "common/moduleui/module_ui_identity.h"
#include "modules/steeluk/steeluk_names.h"
#include "modules/steeluk/tables/steeluk_tables.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity{
        .iconId = steeluk::kIconId,
        .dllName = steeluk::kDllName,
        .codeName = steeluk::kCodeName,
        .shortName = steeluk::kShortName,
        .pictures = &steeluk::kPictureCatalog,
    };
    return identity;
}
