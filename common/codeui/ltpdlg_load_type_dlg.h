// The load type of a member definition, chosen from a picture menu; OK writes it to the caller's
// definition, a double click on a picture accepts it. F1 gets the default handling, not the
// module's context help.
#pragma once

#include "common/codefw/memb_def_record.h"
#include "common/codeui/ctrl_cdialog.h"
#include "common/codeui/micm.h"

namespace codeui {

class LTPDLG_LoadTypeDlg : public CTRL_CDialog {
public:
    static constexpr int kTemplateId = 11541;
    static constexpr int kMenuControl = 1275;

    // record is the caller's and outlives the dialog.
    LTPDLG_LoadTypeDlg(CWnd* parent, codefw::MembDefRecord* record, codefw::ModuleContext* context);

    // 1 when the dialog was shown, however it ended (the caller then refreshes its picture); 0
    // without a loaded language library or template, or when the dialog could not be shown.
    int RunModal();

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // 1: the chosen type into the record (kept when nothing is chosen); 0: the record's type,
    // shown as type 1 when lateral buckling of type 1 is checked and the type is 2 or more.
    void TransferData(int toRecord);

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    int initialised_ = 0;
    SHORT selection_ = 0;
    MIcm menu_;
    CWnd* parentWindow_;
    codefw::MembDefRecord* callerRecord_;
    codefw::ModuleContext* moduleContext_;
};

}  // namespace codeui
