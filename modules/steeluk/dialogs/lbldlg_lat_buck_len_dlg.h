// LBLDLG_LatBuckLenDlg: the effective-length case of one flange of a steeluk member, from a group
// of radio buttons in the order of the flange table that LaterBuck picks (template 11987 with the
// beam table when LaterBuck is 0, 11986 with the cantilever table otherwise), the factor typed for
// the user's case, and the points button that hands the flange to the host's points editor for
// its lateral restraints. Four fixed pictures illustrate the cases.
//
// The dialog works on a copy of the caller's struct. A click on a case that does not take the
// flange's points empties the flange's point list in the caller's struct at once (Cancel does not
// bring it back); OK writes the case and the factor; the points button writes the points case and
// the factor, closes the dialog, and the caller gets the editor's points after the run.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "common/codefw/definition_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm.h"
#include "common/moduleui/picture_button.h"
#include "modules/steeluk/definition/memb_def_record.h"

namespace steeluk {

class LBLDLG_LatBuckLenDlg : public moduleui::CTRL_CDialog {
public:
    // ownerId: the member the points editor works for; flange 0 upper, 1 lower (any other: the
    // lower). record is the caller's (null: the struct's defaults, nothing is handed back) and
    // outlives the dialog.
    LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, MembDefRecord* record, codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 1: the dialog's case and factor into the flange's fields of the working copy; 0: back.
    void TransferData(int toRecord);

    const MembDefRecord& WorkingRecord() const;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // The flange among the record's subjects: 2 upper, 3 lower.
    std::size_t Subject() const { return flange_ == 0 ? 2 : 3; }
    SHORT& FlangeCase() const { return *working_->Parts().lengthTypes[Subject()]; }
    double& FlangeFactor() const { return *working_->Parts().lengthFactors[Subject()]; }
    // In the flange table LaterBuck picks: the case whose factor the user types, and the one
    // whose lengths come from the flange's point list.
    bool IsUserCase(int flangeCase) const;
    bool IsPointsCase(int flangeCase) const;
    void OnCaseClicked(int controlId);
    void OnPointsButton();
    void EnableFactor(BOOL enable);
    void ShowFactor();
    void AttachPictures();
    // Empties the flange's point list and clears its options, in the caller's struct too.
    void ClearFlangePoints();
    void Deliver();

    int case_ = 0;
    double factor_ = 0.0;
    CEdit factorEdit_;
    int ownerId_;
    int flange_;
    moduleui::MIcm pointsButton_;
    std::array<moduleui::PictureButton, 4> pictures_;
    CWnd* parentWindow_;
    std::unique_ptr<codefw::DefinitionRecord> working_;  // the working copy, in a record of the module
    MembDefRecord* caller_;
    codefw::ModuleContext* moduleContext_;
    bool closed_ = false;  // ended for the points editor: later messages are stale
};

}  // namespace steeluk
