// The lateral-buckling type of a member definition, chosen from a picture menu; OK writes it to
// the caller's definition, a double click on a picture accepts it.
#pragma once

#include "common/codefw/memb_def_record.h"
#include "common/codeui/ctrl_cdialog.h"
#include "common/codeui/micm.h"

namespace codeui {

class LBTDLG_LatBuckTypeDlg : public CTRL_CDialog {
public:
    static constexpr int kTemplateId = 11600;
    static constexpr int kMenuControl = 1672;

    // record is the caller's and outlives the dialog.
    LBTDLG_LatBuckTypeDlg(CWnd* parent, codefw::MembDefRecord* record, codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // 1: the chosen type into the record (kept when nothing is chosen); 0: the record's type.
    void TransferData(int toRecord);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    int initialised_ = 0;
    SHORT selection_ = 0;
    CWnd* parentWindow_;
    MIcm menu_;
    codefw::MembDefRecord* callerRecord_;
};

}  // namespace codeui
