// STFFDLG_StiffenersDlg: steeluk's web stiffeners, the framework's dialog on template 11991: their
// positions as one line of numbers, lengths (2142) or factors of the member length (2143), passed
// as typed. OK writes the opener's record; the caption is the template's.
#pragma once

#include "common/codefw/dialog_profiles.h"
#include "common/codeui/stiffeners_dlg.h"

namespace steeluk {

extern const codefw::StiffenersProfile kStiffenersProfile;

class STFFDLG_StiffenersDlg final : public codeui::StiffenersDlg {
public:
    static constexpr int kTemplateId = 11991;

    // record is the opener's (a steeluk record) and outlives the dialog.
    STFFDLG_StiffenersDlg(CWnd* parent, codefw::DefinitionRecord* record, codefw::ModuleContext* context);
};

}  // namespace steeluk
