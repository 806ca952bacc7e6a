// The steelno module as its dialogs name it, with its picture kinds. The module finds its own
// bitmaps by its file name, so the file must keep that name.
#include "common/moduleui/module_ui_identity.h"
#include "modules/steelno/steelno_names.h"
#include "modules/steelno/tables/steelno_tables.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity{
        .iconId = steelno::kIconId,
        .dllName = steelno::kDllName,
        .codeName = steelno::kCodeName,
        .shortName = steelno::kShortName,
        .pictures = &steelno::kPictureCatalog,
    };
    return identity;
}
