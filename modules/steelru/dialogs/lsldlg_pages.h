// The two pages of the limit-slenderness dialog: the member kind of compressed members (table
// 19*) and of tension members (table 20*, whose kinds depend on dynamic or static loads), each
// with the user's own limit. A page edits its own copy of its part and stores it into the
// dialog's copy when the dialog is accepted (CommitData).
#pragma once

#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "modules/steelru/dialogs/limit_slend_settings.h"
#include "platform/ui/cedit.h"

namespace steelru {

class LSLDLG_Compression : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 12076;
    static constexpr int kKindRadio = 1020;  // kinds 0..8 at 1020 + kind, the user's value after them
    static constexpr int kValueEdit = 1035;

    // part is the dialog's copy and outlives the page.
    LSLDLG_Compression(CWnd* parent, codefw::ModuleContext* context, LimitSlendCompression* part);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void CommitData() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    LimitSlendCompression* part_;
    LimitSlendCompression copy_;
    int kind_;
    CEdit valueEdit_;
};

class LSLDLG_Tension : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 1013;
    static constexpr int kKindRadio = 1033;  // kinds 0..6, then the user's value
    static constexpr int kValueEdit = 1030;
    static constexpr int kDynamicRadio = 1053;
    static constexpr int kStaticRadio = 1054;

    // part is the dialog's copy and outlives the page.
    LSLDLG_Tension(CWnd* parent, codefw::ModuleContext* context, LimitSlendTension* part);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void CommitData() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // The kind texts under dynamic (loadIndex 0) or static loads; a kind without a limit there is
    // hidden, and a chosen one falls back to kind 0.
    void FillKindTexts(int loadIndex);
    void OnLoadChosen(int loadIndex);

    LimitSlendTension* part_;
    LimitSlendTension copy_;
    int kind_;
    int loadIndex_;  // 0 dynamic, 1 static
    CEdit valueEdit_;
};

}  // namespace steelru
