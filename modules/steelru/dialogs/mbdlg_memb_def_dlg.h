// steelru's member definition dialog: the framework's with steelru's pictures, fields and
// parameter dialogs. It has no lateral-buckling type picture.
#pragma once

#include "common/codeui/memb_def_dlg.h"

namespace steelru {

// Its pictures and fields: buckling kind 0, flange lengths kind 2, load level 4, load type 5.
extern const codeui::MembDefProfile kMembDefProfile;

class MBDLG_MembDefDlg final : public codeui::MembDefDlg {
public:
    // record is copied; ownerId goes on to the buckling and flange length dialogs; parentWindow
    // (may be null) owns the window; context outlives the dialog.
    MBDLG_MembDefDlg(int ownerId, HWND parentWindow, const codefw::DefinitionRecord& record,
                     codefw::ModuleContext* context);

protected:
    int RunBucklingDialog(int axis) override;
    int RunLoadLevelDialog() override;
    int RunLoadTypeDialog() override;
    int RunFlangeLengthDialog(int flange) override;
    void RunExtendedDialog() override;
    void RunStiffenersDialog() override;
    void RunDeflectionDialog() override;
};

}  // namespace steelru
