// EXTDLG_ExtDefDlg: woodpol's extended definition on template 11539: the partial factor of the
// material gammaM0 (1189) and the net-area ratio Anetto (1259), the check of a tapered beam
// (2180) with its kind (1000 both edges, 1001 one edge tapered) and its angle in degrees (1190,
// open only while the check is on), and the pipe switch (2179). OK writes the opener's record;
// it refuses, with a message and the dialog kept open, a gammaM0 at or below 0 and, with the
// tapered check on, an angle outside 0 < angle <= 10. A typed value that is no finite number is
// refused too. Cancel keeps the record.
#pragma once

#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "modules/woodpol/definition/pn_memb_def.h"
#include "platform/ui/cedit.h"

namespace woodpol {

class EXTDLG_ExtDefDlg final : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 11539;
    static constexpr int kGammaEdit = 1189;
    static constexpr int kNetAreaEdit = 1259;
    static constexpr int kTaperedCheck = 2180;
    static constexpr int kBothEdgesRadio = 1000;
    static constexpr int kOneEdgeRadio = 1001;
    static constexpr int kAngleEdit = 1190;
    static constexpr int kPipeCheck = 2179;

    // record is the opener's (null: nothing is edited) and outlives the dialog.
    EXTDLG_ExtDefDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // 1: dialog to record, 0: record to dialog; nothing without a record.
    void TransferData(int direction);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // The language text that refuses the values shown, 0 when they may be stored.
    UINT Refusal() const;
    void ShowRefusal(UINT textId);

    MembDefRecord* record_;
    codefw::ModuleContext* context_;
    // Without a record the dialog shows the defaults of a new one.
    double gammaM0_ = MembDefRecord{}.gammaM0;
    double netArea_ = MembDefRecord{}.Anetto;
    double angle_ = 0.0;
    int tapered_ = 0;
    int curveType_ = 0;
    int pipe_ = 0;
    CEdit gammaEdit_;
    CEdit netAreaEdit_;
    CEdit angleEdit_;
};

}  // namespace woodpol
