// The load level of a member definition, chosen from a picture menu; OK writes it to the caller's
// definition, a double click on a picture accepts it. F1 gets the default handling, not the
// module's context help.
#pragma once

#include "common/codefw/memb_def_record.h"
#include "common/codeui/ctrl_cdialog.h"
#include "common/codeui/micm.h"

namespace codeui {

class LLEDLG_LoadLevelDlg : public CTRL_CDialog {
public:
    static constexpr int kTemplateId = 11538;
    static constexpr int kMenuControl = 1274;

    // record is the caller's and outlives the dialog.
    LLEDLG_LoadLevelDlg(CWnd* parent, codefw::MembDefRecord* record, codefw::ModuleContext* context);

    // 1 when the dialog was shown, however it ended (the caller then refreshes its picture); 0
    // without a loaded language library or template, or when the dialog could not be shown.
    int RunModal();

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // 1: the chosen level into the record (kept when nothing is chosen); 0: the record's level.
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
