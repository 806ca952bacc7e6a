// One of the two values lbmType1 and lbmType2 of a member definition, chosen from a picture
// menu; OK writes it to the caller's definition, a double click on a picture accepts it.
#pragma once

#include "common/codefw/memb_def_record.h"
#include "common/codeui/ctrl_cdialog.h"
#include "common/codeui/micm.h"

namespace codeui {

class LBMDLG_Dlg : public CTRL_CDialog {
public:
    static constexpr int kTemplateId = 3177;
    static constexpr int kMenuControl = 1041;

    // which 0: lbmType1, 1: lbmType2. record is the caller's and outlives the dialog.
    LBMDLG_Dlg(CWnd* parent, int which, codefw::MembDefRecord* record, codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // 1: the chosen value into the record (kept when nothing is chosen); 0: the record's value,
    // a no-choice value showing as the first.
    void TransferData(int toRecord);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    SHORT& Field() const;

    int initialised_ = 0;
    SHORT selection_ = 0;
    CWnd* parentWindow_;
    MIcm menu_;
    codefw::MembDefRecord* callerRecord_;
    int which_;
};

}  // namespace codeui
