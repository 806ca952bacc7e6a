// BucklingDlg: the buckling support case of one axis of a member definition, chosen from the
// module's menu of buckling pictures, and whether the frame is braced in that direction where the
// module keeps that flag. The dialog edits a working copy and hands it to the caller on
// acceptance. The cases whose factor comes from the adjoining members and the case that takes the
// axis's point list close the dialog and hand over to the host's tool or editor, which edits the
// working copy; the caller gets it after the run.
#pragma once

#include <cstddef>
#include <memory>

#include "common/codefw/definition_record.h"
#include "common/codefw/dialog_profiles.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm.h"

namespace codeui {

class BucklingDlg : public moduleui::CTRL_CDialog {
public:
    // axis 0: y, 1: z. profile, record (the caller's, written on acceptance) and parent stay the
    // caller's and outlive the dialog; ownerId is the member number the points editor works for.
    BucklingDlg(const codefw::BucklingProfile& profile, int ownerId, CWnd* parent, SHORT axis,
                codefw::DefinitionRecord* record, codefw::ModuleContext* context);
    ~BucklingDlg() override = default;

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 1: dialog to working record, 0: working record to dialog.
    void TransferData(int direction);
    // The menu's choice: nothing before initialisation or without the control; a menu without
    // a chosen item leaves selection as it was, and the transfer then writes no type or factor.
    void DDX_PictureSelection(CDataExchange* exchange, int controlId, SHORT& selection);
    // Stores the choice; for the adjoining-members and internal-points cases also closes the
    // dialog and runs the host's tool. 1 when the dialog was closed.
    int OnSelectBucklingType();
    // The profile's pair of factor buttons, both enabled whenever both exist.
    void EnableCoefficientEdits();

    const codefw::DefinitionRecord& Working() const { return *working_; }

protected:
    // For a caller that keeps the definition outside a record: working is its copy, the caller
    // takes it through HasCaller and Deliver.
    BucklingDlg(const codefw::BucklingProfile& profile, int ownerId, CWnd* parent, SHORT axis,
                std::unique_ptr<codefw::DefinitionRecord> working, codefw::ModuleContext* context);

    void DoDataExchange(CDataExchange* exchange) override;
    // A module's own controls of the dialog, moved with the case (1: dialog to working copy, 0
    // back); none by default.
    virtual void TransferOwnFields(codefw::DefinitionRecord& /*working*/, int /*direction*/) {}
    // Whether there is a caller's definition to write, and the writing of the working copy to it.
    virtual bool HasCaller() const { return callerRecord_ != nullptr; }
    virtual void Deliver(const codefw::DefinitionRecord& working);

private:
    // The axis as a subject of the record's parts: 1 for z, 0 for y and anything else.
    std::size_t Subject() const { return axis_ == 1 ? 1 : 0; }
    void TransferCase(int direction);
    LRESULT OnPictureSelect();
    LRESULT OnPictureDblClk();
    // Empties the axis's point list and clears its three options.
    void ClearAxisPoints();
    void RunPointsEditor();
    void RunAdjoinTool();
    // Ends the dialog before a tool runs; later picture messages of the ended dialog are dropped.
    void EndForTool();
    void CopyToCaller();

    const codefw::BucklingProfile& profile_;
    int bracedChoice_ = 1;  // 0: the frame may sway, 1: braced
    int factorChoice_ = 0;  // the profile's factor pair: 0 stores -2.0, 1 stores -1.0
    int ownerId_;
    int initialised_ = 0;
    bool menuChosen_ = true;  // false: the menu showed no chosen picture when last read
    bool endedForTool_ = false;
    SHORT axis_;
    SHORT selection_ = 0;
    std::unique_ptr<codefw::DefinitionRecord> working_;  // the working copy, in a record of the module
    moduleui::MIcm menu_;
    codefw::DefinitionRecord* callerRecord_ = nullptr;
    CWnd* parentWindow_;
    codefw::ModuleContext* moduleContext_;
};

}  // namespace codeui
