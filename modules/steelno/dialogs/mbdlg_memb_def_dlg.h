// MBDLG_MembDefDlg: steelno's member definition dialog, run modal by the code service: the
// framework's dialog on template 1009 with steelno's pictures, texts and parameter dialogs. Its
// lateral-buckling setting is the check box 1016 alone; it has no load type picture and no
// stiffeners. OK hands the definition to the host before the dialog ends.
#pragma once

#include "common/codeui/memb_def_dlg.h"

namespace steelno {

// Its pictures, fields and texts: buckling kind 0, flange lengths kind 2, load level kind 4.
extern const codeui::MembDefProfile kMembDefProfile;

class MBDLG_MembDefDlg final : public codeui::MembDefDlg {
public:
    static constexpr int kTemplateId = 1009;

    // record (a steelno record) is copied; ownerId goes on to the buckling and flange length
    // dialogs; parentWindow (may be null) owns the window; context outlives the dialog.
    MBDLG_MembDefDlg(int ownerId, HWND parentWindow, const codefw::DefinitionRecord& record,
                     codefw::ModuleContext* context);

protected:
    int RunBucklingDialog(int axis) override;
    int RunLoadLevelDialog() override;
    int RunLoadTypeDialog() override { return 0; }  // no load type picture
    int RunFlangeLengthDialog(int flange) override;
    void RunExtendedDialog() override;
    void RunStiffenersDialog() override {}
    void RunDeflectionDialog() override;
};

}  // namespace steelno
