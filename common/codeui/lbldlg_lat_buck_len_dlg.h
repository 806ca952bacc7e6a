// The lateral-buckling length of one flange: a length case from a picture menu, the factor the
// user types for the case without a fixed factor, or the lengths between internal points, which
// the host's internal-points editor edits. Works on a copy of the caller's definition and copies
// it back on OK and after the editor; Cancel leaves the caller's definition as it was.
#pragma once

#include <memory>

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/micm.h"

namespace codeui {

class LBLDLG_LatBuckLenDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 11506;
    static constexpr int kMenuControl = 1044;
    static constexpr int kFactorEdit = 1046;

    // ownerId: the member the points editor works for; flange 0 upper, 1 lower. record is the
    // caller's and outlives the dialog.
    LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, steeljp::MembDefRecord* record,
                         codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // 1: the dialog's choice into the working copy; 0: the working copy into the dialog.
    void TransferData(int toRecord);
    // ICM_NOTIFY_SELECT: the item is the low word of lParam.
    LRESULT OnPictureSelect(WPARAM wParam, LPARAM lParam);
    // ICM_NOTIFY_DBLCLK: accepts the choice.
    LRESULT OnPictureDblClk(WPARAM wParam, LPARAM lParam);
    // Internal points: closes the dialog and runs the points editor; any other case empties the
    // flange's point list and clears its options. 1 when the dialog was closed.
    int OnSelectLengthType();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    SHORT& FlangeType(steeljp::MembDefRecord& record) const;
    double& FlangeFactor(steeljp::MembDefRecord& record) const;
    int PointList() const;  // 3 upper, 4 lower
    void EnableFactor(BOOL enable);
    void ClearFlangePoints();
    void CopyToCaller();

    double factor_ = 0.0;
    CEdit factorEdit_;
    int ownerId_;
    SHORT selection_ = 0;
    int initialised_ = 0;
    int flange_;
    moduleui::MIcm menu_;
    CWnd* parentWindow_;
    std::unique_ptr<codefw::DefinitionRecord> working_;  // the working copy, in a record of the module
    steeljp::MembDefRecord& workingRecord_;               // its struct
    steeljp::MembDefRecord* callerRecord_;
    codefw::ModuleContext* moduleContext_;
    bool closed_ = false;  // ended for the points editor: later picture messages are stale
};

}  // namespace codeui
