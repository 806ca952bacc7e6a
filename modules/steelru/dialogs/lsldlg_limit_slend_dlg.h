// LSLDLG_LimitSlendDlg: the limit-slenderness part of the calculation configuration on two tab
// pages, compressed and tension members. It edits a private copy; OK stores both pages into it
// and then copies it to the caller's settings, Cancel leaves them as they were.
#pragma once

#include <memory>

#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "modules/steelru/dialogs/limit_slend_settings.h"
#include "modules/steelru/dialogs/lsldlg_pages.h"
#include "platform/ui/ctabctrl.h"

namespace steelru {

class LSLDLG_LimitSlendDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 12075;
    static constexpr int kTabs = 2337;
    static constexpr UINT kCompressionCaption = 21253;
    static constexpr UINT kTensionCaption = 21254;

    // settings (null: none, the dialog starts from the defaults and copies nothing back) and
    // context outlive the dialog.
    LSLDLG_LimitSlendDlg(CWnd* parent, codefw::ModuleContext* context, LimitSlendSettings* settings);
    // The pages go before the dialog's own window.
    ~LSLDLG_LimitSlendDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    const LimitSlendSettings& Working() const { return copy_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void CreatePages();
    void ShowPage(int index);
    void InsertTab(int index, UINT captionId);
    // The page of a tab (0 compression, 1 tension); null when its template is missing.
    CTRL_CDialog* Page(int index) const;

    codefw::ModuleContext* context_;
    LimitSlendSettings* caller_;
    LimitSlendSettings copy_;
    CTabCtrl tabs_;
    std::unique_ptr<LSLDLG_Compression> compression_;
    std::unique_ptr<LSLDLG_Tension> tension_;
};

}  // namespace steelru
