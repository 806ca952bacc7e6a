/*
 * Supplies the framework's stiffeners dialog with steeluk's template and profile.
 */
#include "modules/steeluk/dialogs/stfdlg_stiffeners_dlg.h"

namespace steeluk {

// constinit forces compile-time initialisation, so the profile is ready before any dynamic
// initialiser runs.
constinit const codefw::StiffenersProfile kStiffenersProfile =
    codefw::TypedStiffenersProfile(STFFDLG_StiffenersDlg::kTemplateId);

STFFDLG_StiffenersDlg::STFFDLG_StiffenersDlg(CWnd* parent, codefw::DefinitionRecord* record,
                                             codefw::ModuleContext* context)
    : StiffenersDlg(kStiffenersProfile, parent, record, context)
{
}

}  // namespace steeluk
