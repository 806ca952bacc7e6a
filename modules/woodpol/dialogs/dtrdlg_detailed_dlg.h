// DTRDLG_DetailedDlg: the modal tab dialog of woodpol's detailed checks over the member's
// results. Four pages edit a working copy of the checks' input: compression perpendicular to the
// grain, the notch, the apex zone and the openings. Calculate reads the pages, validates the copy
// and, once it is valid, writes it into the results, runs the checks and notifies the host (a
// failing notification is ignored); an invalid copy shows the message of its code and nothing
// is written. The store button writes the copy unvalidated and closes; closing otherwise writes
// nothing.
#pragma once

#include <array>
#include <memory>

#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "common/moduleui/detail_check_page.h"
#include "modules/woodpol/host/pn_detail_data.h"
#include "platform/ui/ctabctrl.h"

struct IQDsnMembRes;

namespace woodpol {

class PnDetailResults;

class DTRDLG_DetailedDlg final : public moduleui::CTRL_CDialog {
public:
    static constexpr int kPageCount = 4;
    // Tab order.
    enum Tab { kCompressionTab = 0, kCutTab = 1, kCurvesTab = 2, kSlotTab = 3 };

    // results, owner (the member-results object the host is notified with, may be null), context
    // and parent outlive the dialog.
    DTRDLG_DetailedDlg(PnDetailResults& results, IQDsnMembRes* owner, const codefw::ModuleContext* context,
                       CWnd* parent);
    ~DTRDLG_DetailedDlg() override;

    BOOL OnInitDialog() override;

    // The page of a tab; null before the dialog is initialised or when its template is missing.
    moduleui::DetailCheckPage* Page(int tab) const;
    const DTR_Data& WorkingCopy() const { return copy_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreatePages();
    void InsertTabs();
    void ShowPage(int tab);
    // Every page read into the working copy; false when a page refused its values.
    bool CollectPages();
    void OnCalculate();
    void OnStore();
    void OnPageChanged();
    void ShowInvalid(int code);
    void NotifyHost();

    PnDetailResults& results_;
    IQDsnMembRes* owner_;
    const codefw::ModuleContext* context_;
    DTR_Data copy_;
    CTabCtrl tabs_;
    std::array<std::unique_ptr<moduleui::DetailCheckPage>, kPageCount> pages_;
};

}  // namespace woodpol
