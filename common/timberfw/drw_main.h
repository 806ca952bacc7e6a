// The modal dialog of a member's detailed checks: the module's pages (woodeu's: compression
// perpendicular to the grain, openings, notch) on a tab control, over a working copy of the
// holder's input.
// Calculate validates the copy by the module's checks, writes it back, runs the checks and hands
// the results object to the host (a refusal of either is shown instead); the store command writes
// the copy back as it stands and closes; closing otherwise writes nothing. A value a page refuses
// stops Calculate and the store command alike, with the dialog open.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "common/timberfw/ec5_detail_input.h"
#include "common/timberfw/module_catalogues.h"
#include "platform/ui/cdialog.h"
#include "platform/ui/ctabctrl.h"

struct IQDsnMembRes;

namespace timberfw {

class DRW_Common;
class EC5_Context;
class EC5_DetailChecks;

class DRW_Main : public CDialog {
public:
    // context gives the language library, the host data and the texts; input is the holder's,
    // written back by Calculate and the store command. Both outlive the dialog. The pages are
    // the module's (its catalogues') or those given.
    DRW_Main(EC5_Context& context, EC5_DetailInput* input, CWnd* parent);
    DRW_Main(EC5_Context& context, EC5_DetailInput* input, CWnd* parent, std::span<const DetailPage> pages);
    ~DRW_Main() override;

    // Runs the dialog modally: 0 when it could not be shown (no language library, no template
    // 12075), else 1 however it closed.
    int Run(IQDsnMembRes* results, EC5_DetailChecks* checks);

    BOOL OnInitDialog() override;
    void OnCancel() override { CDialog::OnCancel(); }

    // The page of a tab (woodeu's: 0 compression, 1 openings, 2 notch); null for a tab without a
    // page or when the page's template is missing.
    DRW_Common* Page(int index) const;
    const EC5_DetailInput& WorkingCopy() const { return copy_; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreatePages();
    void InsertTabs();
    void ShowPage(int index);
    // Every page's controls into the working copy; false when a page refused a value (its part
    // of the copy keeps what it held).
    bool CollectPages();
    void OnCalculate();
    void OnStore();
    void OnPageChanged();
    // The message of a validation or run refusal, text of the language library.
    void ShowBadInput(UINT text);
    void HandResultsToHost();

    EC5_Context& context_;
    CTabCtrl tabs_;
    IQDsnMembRes* results_ = nullptr;
    EC5_DetailChecks* checks_ = nullptr;
    CWnd* parent_;
    std::span<const DetailPage> table_;
    // By tab.
    std::vector<std::unique_ptr<DRW_Common>> pages_;
    EC5_DetailInput copy_;
    EC5_DetailInput* input_;
};

}  // namespace timberfw
