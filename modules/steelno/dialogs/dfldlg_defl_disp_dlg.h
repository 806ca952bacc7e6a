// DPLDLG_DeflDispDlg: steelno's deflection limits, the framework's dialog on template 1010: the
// limits L / n of the four deflection checks, each with its switch, and the group of two values
// with their kind that box 2169 switches on. OK writes the opener's record.
#pragma once

#include "common/codefw/dialog_profiles.h"
#include "common/codeui/deflection_dlg.h"

namespace steelno {

extern const codefw::DeflectionProfile kDeflectionProfile;

class DPLDLG_DeflDispDlg final : public codeui::DeflectionDlg {
public:
    static constexpr int kTemplateId = 1010;

    // record is the opener's (a steelno record) and outlives the dialog.
    DPLDLG_DeflDispDlg(CWnd* parent, codefw::DefinitionRecord* record, codefw::ModuleContext* context);
};

}  // namespace steelno
