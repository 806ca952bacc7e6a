// DPLDLG_DeflDispDlg: steeluk's deflection limits, the framework's dialog on template 11983: the
// limits L / n of the two deflections and the two displacements, each with its switch, the
// chord option and the camber (its switch 2169, its mode and its two values). OK writes the
// opener's record.
#pragma once

#include "common/codefw/dialog_profiles.h"
#include "common/codeui/deflection_dlg.h"

namespace steeluk {

extern const codefw::DeflectionProfile kDeflectionProfile;

class DPLDLG_DeflDispDlg final : public codeui::DeflectionDlg {
public:
    static constexpr int kTemplateId = 11983;

    // record is the opener's (a steeluk record) and outlives the dialog.
    DPLDLG_DeflDispDlg(CWnd* parent, codefw::DefinitionRecord* record, codefw::ModuleContext* context);
};

}  // namespace steeluk
