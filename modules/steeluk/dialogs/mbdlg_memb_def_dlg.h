// MBDLG_MembDefDlg: steeluk's member definition dialog, shown modeless by the code service: the
// framework's dialog on template 11990 with the support conditions of y and z, the mLT case with
// its factor, the lateral-torsional-buckling type, the strut curves of y and z, and the flange
// captions of the table LaterBuck picks. It has no lateral-buckling box. OK hands the definition
// to the host before the dialog ends.
#pragma once

#include "common/codeui/memb_def_dlg.h"
#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {

// Its pictures, fields and texts: support conditions kind 0, flange cases kind 2 (the cantilever
// table where LaterBuck picks it), the mLT case kind 3 on picture 1550, LaterBuck kind 1 on 1551.
extern const codeui::MembDefProfile kMembDefProfile;

class MBDLG_MembDefDlg final : public codeui::MembDefDlg {
public:
    static constexpr int kTemplateId = 11990;
    static constexpr int kMomentFactorEdit = 1285;
    static constexpr int kCurveComboY = 1009;
    static constexpr int kCurveComboZ = 1010;

    // record (a steeluk record) is copied; ownerId goes on to the buckling and flange dialogs;
    // parentWindow (may be null) owns the window; context outlives the dialog.
    MBDLG_MembDefDlg(int ownerId, HWND parentWindow, const codefw::DefinitionRecord& record,
                     codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    int RunBucklingDialog(int axis) override;
    // Picture 1550: the mLT case from the moment-factor chooser, and its factor.
    int RunLoadLevelDialog() override;
    // Picture 1551: the lateral-torsional-buckling type.
    int RunLoadTypeDialog() override;
    int RunFlangeLengthDialog(int flange) override;
    void RunExtendedDialog() override;
    void RunStiffenersDialog() override;
    void RunDeflectionDialog() override;

private:
    MembDefRecord& Fields();
    void FillCurveLists();
    // The curve of a combo box: the entry whose item data is the stored curve (the first entry,
    // "auto", for a curve of no entry); on save the selected entry's.
    void ExchangeCurve(CDataExchange* exchange, int comboId, SHORT& curve);

    CEdit momentFactorEdit_;
};

}  // namespace steeluk
