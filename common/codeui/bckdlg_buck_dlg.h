// BCKDLG_BuckDlg: the buckling support case of one axis of a member definition, chosen from a
// menu of fifteen pictures, and whether the frame is braced in that direction. The dialog
// edits a working copy and copies it back on acceptance. The cases whose factor comes from the
// adjoining members (5 to 9) and the lengths from internal points (14) close the dialog and
// hand over to the host's tool or editor, which edits the working copy; the caller gets it after
// the run.
#pragma once

#include <memory>

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm.h"

namespace codeui {

class BCKDLG_BuckDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 11537;
    static constexpr int kBracedRadio = 2008;  // first of: may sway, braced
    static constexpr int kMenuControl = 1469;

    // axis 0: y, 1: z. record (the caller's, written on acceptance) and parent stay the
    // caller's and outlive the dialog; ownerId is the member number the points editor works for.
    BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, steeljp::MembDefRecord* record,
                   codefw::ModuleContext* context);
    ~BCKDLG_BuckDlg() override = default;

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 1: dialog to working record, 0: working record to dialog.
    void TransferData(int direction);
    // The menu's choice: nothing before initialisation or without the control; a menu without
    // a chosen item leaves selection as it was.
    void DDX_PictureSelection(CDataExchange* exchange, int controlId, SHORT& selection);
    // Stores the choice; for the adjoining-members and internal-points cases also closes the
    // dialog and runs the host's tool. 1 when the dialog was closed.
    int OnSelectBucklingType();

    const steeljp::MembDefRecord& WorkingRecord() const { return workingRecord_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    LRESULT OnPictureSelect();
    LRESULT OnPictureDblClk();
    // Empties the axis's point list and clears its three options.
    void ClearAxisPoints();
    void RunPointsEditor();
    void RunAdjoinTool();
    // Ends the dialog before a tool runs; later picture messages of the ended dialog are dropped.
    void EndForTool();
    void CopyToCaller();

    int bracedChoice_ = 1;  // 0: the frame may sway, 1: braced
    int ownerId_;
    int initialised_ = 0;
    bool endedForTool_ = false;
    SHORT axis_;
    SHORT selection_ = 0;
    std::unique_ptr<codefw::DefinitionRecord> working_;  // the working copy, in a record of the module
    steeljp::MembDefRecord& workingRecord_;               // its struct
    moduleui::MIcm menu_;
    steeljp::MembDefRecord* callerRecord_;
    CWnd* parentWindow_;
    codefw::ModuleContext* moduleContext_;
};

}  // namespace codeui
