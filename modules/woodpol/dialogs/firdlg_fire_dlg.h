// FIRDLG_FireDlg: the fire parameters of a woodpol member definition, run modal on the record it is
// given (the member-definition dialog's copy): the sides not exposed to fire, full moisture, the
// design method (reduced cross-section or reduced properties) with the rounding of the corners
// for the second, the charring rate by the code or the user's, and the required fire resistance
// from a list of seven durations. OK writes the record; Cancel leaves it as it was.
#pragma once

#include <array>

#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/picture_button.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "platform/ui/cedit.h"

namespace woodpol {

class FIRDLG_FireDlg final : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 11814;
    static constexpr int kSide1Check = 2254;
    static constexpr int kSide2Check = 2253;
    static constexpr int kSide3Check = 2108;
    static constexpr int kSide4Check = 2255;
    static constexpr int kMoistureCheck = 2118;
    static constexpr int kReducedSectionRadio = 2236;     // first of: reduced cross-section, reduced properties
    static constexpr int kReducedPropertiesRadio = 2237;
    static constexpr int kCodeRateRadio = 11798;          // first of: rate by the code, the user's rate
    static constexpr int kUserRateRadio = 11799;
    static constexpr int kRoundingCheck = 2235;
    static constexpr int kRateEdit = 2240;
    static constexpr int kDurationCombo = 2252;
    static constexpr int kSectionPicture = 2110;
    static constexpr int kCharringPicture = 2117;
    static constexpr UINT kSectionBitmap = 11196;
    static constexpr UINT kCharringBitmap = 11195;

    // record (the caller's) and parent outlive the dialog.
    FIRDLG_FireDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // true: the dialog's values to the record; false: the record to the dialog's values.
    void TransferData(bool store);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void FillDurations();
    void EnableByChoices();
    void OnMethod(int method);
    void OnRateChoice(int userRate);

    MembDefRecord* record_;
    std::array<int, 4> sides_{};  // Fire_side1..4
    int moisture_ = 0;
    int method_ = 0;     // 0 reduced cross-section, 1 reduced properties
    int userRate_ = 0;   // 0 by the code, 1 the user's
    int rounding_ = 0;
    double rate_ = 0.0;
    int duration_ = -1;  // list index, -1 none selected
    CEdit rateEdit_;
    std::array<moduleui::PictureButton, 2> pictures_;
};

}  // namespace woodpol
