// DPLDLG_DeflDispDlg: the deflection and displacement settings of a member definition: four
// limits L / n, each with its switch, and the absolute deflection check with its option, its
// choice of two and two values in the deflection unit. OK writes the caller's record.
#pragma once

#include <array>

#include "modules/steeljp/definition/memb_def_record.h"
#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/picture_button.h"
#include "platform/ui/cedit.h"
#include "platform/ui/cstatic.h"

namespace codeui {

class DPLDLG_DeflDispDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 11598;
    static constexpr int kDeflCheck = 2169;

    // record is the caller's and outlives the dialog.
    DPLDLG_DeflDispDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context);
    ~DPLDLG_DeflDispDlg() override = default;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // 1: dialog to record, 0: record to dialog.
    void TransferData(int direction);
    // The controls of the absolute check follow its switch.
    void EnableLimitControls();
    void OnDeflCheckClicked();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // Entry k at index k - 1.
    std::array<int, steeljp::kLimitCount> limitOn_{};
    std::array<double, steeljp::kLimitCount> limitValue_{};
    std::array<CEdit, steeljp::kLimitCount> limitEdits_;
    int deflCheckOn_ = 0;
    int deflOption_ = 0;
    int deflCheckExtra_ = 0;
    double deflValue1_ = 0.0;
    double deflValue2_ = 0.0;
    CEdit deflEdit1_;
    CEdit deflEdit2_;
    CStatic unitLabel1_;
    CStatic unitLabel2_;
    moduleui::PictureButton displacementPicture_;  // 2152
    moduleui::PictureButton deflectionPicture_;    // 2161
    steeljp::MembDefRecord* callerRecord_;
};

}  // namespace codeui
