// The woodpol module as its dialogs name it. The module finds its own bitmaps by its file name,
// so the file must keep that name.
#include "common/moduleui/module_ui_identity.h"
#include "modules/woodpol/woodpol_names.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity{
        .iconId = woodpol::kIconId,
        .dllName = woodpol::kDllName,
        .codeName = woodpol::kCodeName,
        .shortName = woodpol::kShortName,
    };
    return identity;
}
