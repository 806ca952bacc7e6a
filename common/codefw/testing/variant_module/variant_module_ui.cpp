// The loaded variant module's UI identity: no icon, no bitmaps and no picture kinds of its own
// (its tests stand in for it with pictures they register).
#include "common/moduleui/module_ui_identity.h"

const moduleui::ModuleUiIdentity& moduleui::ThisModuleUiIdentity()
{
    static constexpr ModuleUiIdentity identity{
        .iconId = 0, .dllName = "fwvariant.dll", .codeName = "Variant test code", .shortName = "fwvariant"};
    return identity;
}
