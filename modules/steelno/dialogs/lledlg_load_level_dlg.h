// LLEDLG_LoadLevelDlg: the level at which the load acts, from steelno's five load-level pictures,
// with the value that goes with it. A picked picture is written into the opener's record at once
// (LoadLevel and the level's value); the value edit is open only for the levels whose value the
// user types. OK (or a double click) also stores the typed value.
#pragma once

#include "common/codeui/picture_choice_dlg.h"
#include "modules/steelno/definition/memb_def_record.h"

namespace steelno {

class LLEDLG_LoadLevelDlg : public codeui::PictureChoiceDlg {
public:
    static constexpr int kValueEdit = 1139;

    // record is the opener's and outlives the dialog; null: nothing is edited.
    LLEDLG_LoadLevelDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context);

    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // The picked level into the record, with its value; the edit follows the level.
    void OnPickLevel(SHORT level);
    void EnableValue(bool enable);

    MembDefRecord* record_;
    double value_ = 0.0;
};

}  // namespace steelno
