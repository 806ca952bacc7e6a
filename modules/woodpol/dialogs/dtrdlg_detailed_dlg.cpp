/*
 * Runs the tab dialog of the detailed checks, in which each page edits its own part of one working
 * copy. Calculating and storing both collect the pages into that copy first. Calculating then
 * validates it, hands it to the results, computes and notifies the host, while storing hands it
 * over and closes. The pages exist only from OnInitDialog on, and an entry can be null even then,
 * so code that goes through them has to allow for it.
 */
#include "modules/woodpol/dialogs/dtrdlg_detailed_dlg.h"

#include <string>

#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/detail_page_tabs.h"
#include "hostapi/iqdsn_memb_res.h"
#include "modules/woodpol/detail/pn_detail_results.h"
#include "modules/woodpol/dialogs/dtrdlg_compression.h"
#include "modules/woodpol/dialogs/dtrdlg_curves.h"
#include "modules/woodpol/dialogs/dtrdlg_cut.h"
#include "modules/woodpol/dialogs/dtrdlg_ids.h"
#include "modules/woodpol/dialogs/dtrdlg_slot.h"
#include "platform/com/comptr.h"

namespace woodpol {
namespace {

using namespace dtrdlg;

}  // namespace

// The copy is taken once, here, so a later change to the results from elsewhere does not show in
// the dialog.
DTRDLG_DetailedDlg::DTRDLG_DetailedDlg(PnDetailResults& results, IQDsnMembRes* owner,
                                       const codefw::ModuleContext* context, CWnd* parent)
    : CTRL_CDialog(kDialogTemplate, parent, codeui::LanguageOf(context), codeui::FrameworkDialogPolicy()),
      results_(results), owner_(owner), context_(context), copy_(results.Data())
{
}

// The pages go before the dialog's own window.
DTRDLG_DetailedDlg::~DTRDLG_DetailedDlg()
{
    for (auto& page : pages_) page.reset();
}

BOOL DTRDLG_DetailedDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    // The pages are children of this window and so follow the base call. They are all hidden
    // before the first tab's page is shown, so that they do not lie over each other.
    CreatePages();
    for (auto& page : pages_)
        if (page) page->ShowWindow(SW_HIDE);
    InsertTabs();
    if (tabs_.m_hWnd) tabs_.SetCurSel(kCompressionTab);
    ShowPage(kCompressionTab);
    UpdateData(FALSE);
    // Sets the calculate button for the data just loaded, without waiting for a page's message.
    OnPageChanged();
    return TRUE;
}

moduleui::DetailCheckPage* DTRDLG_DetailedDlg::Page(int tab) const
{
    // An index outside 0 to 3 gives null and does not reach the array.
    return tab >= 0 && tab < kPageCount ? pages_[static_cast<std::size_t>(tab)].get() : nullptr;
}

void DTRDLG_DetailedDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    // The exchange runs many times, but the tab control is attached only once.
    if (!tabs_.m_hWnd) DDX_Control(exchange, kTabs, tabs_);
}

// Made in the order openings, apex zone, notch, compression, each run at once as a modeless
// child; a page whose template is missing has no window and goes at once.
void DTRDLG_DetailedDlg::CreatePages()
{
    auto run = [this](Tab tab, std::unique_ptr<moduleui::DetailCheckPage> page) {
        if (page->Run(0) == 0) page.reset();
        // Filed by tab number, so the order of creation has no effect on the order of the tabs.
        pages_[tab] = std::move(page);
    };
    // Each page is given a pointer into copy_, so the copy has to outlive the pages.
    run(kSlotTab, std::make_unique<DTRDLG_Slot>(context_, &copy_.Openings, this));
    run(kCurvesTab, std::make_unique<DTRDLG_Curves>(context_, &copy_.Curves, this));
    run(kCutTab, std::make_unique<DTRDLG_Cut>(context_, &copy_.Cuts, this));
    run(kCompressionTab, std::make_unique<DTRDLG_Compression>(context_, &copy_.TransComp, this));
}

void DTRDLG_DetailedDlg::InsertTabs()
{
    if (!tabs_.m_hWnd) return;
    for (int tab = 0; tab < kPageCount; ++tab) {
        std::string text;
        // Without a context the tab is still inserted, with an empty caption, so that tab numbers
        // keep matching the entries of pages_.
        if (context_ != nullptr) context_->LoadResString(kTabTexts[tab], text);
        tabs_.InsertItem(tab, text.c_str());
    }
}

void DTRDLG_DetailedDlg::ShowPage(int tab) { moduleui::ShowDetailPage(pages_, tab); }

bool DTRDLG_DetailedDlg::CollectPages() { return moduleui::ReadDetailPages(pages_); }

BOOL DTRDLG_DetailedDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only the command number is tested, not the notification code. The help command is consumed
    // here without any action.
    switch (LOWORD(wParam)) {
    case kCalculate: OnCalculate(); return TRUE;
    case kStore: OnStore(); return TRUE;
    case kClose: OnCancel(); return TRUE;
    case kHelpCommand: return TRUE;
    default: return CTRL_CDialog::OnCommand(wParam, lParam);
    }
}

BOOL DTRDLG_DetailedDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (moduleui::IsDetailTabChange(lParam, kTabs)) {
        ShowPage(tabs_.GetCurSel());
        return TRUE;
    }
    return CTRL_CDialog::OnNotify(wParam, lParam, result);
}

LRESULT DTRDLG_DetailedDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::kDetailPageChanged) {
        OnPageChanged();
        return 0;
    }
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

void DTRDLG_DetailedDlg::OnPageChanged() { moduleui::EnableDetailCalculate(*this, kCalculate, pages_); }

// Only a valid copy reaches the results; the dialog stays open.
void DTRDLG_DetailedDlg::OnCalculate()
{
    if (!CollectPages()) return;
    BeginWaitCursor();
    // The copy is checked before it is handed over: a code other than 0 shows its message and
    // returns with the results' data not overwritten.
    const int code = results_.ValidateInput(copy_);
    EndWaitCursor();
    if (code != 0) {
        ShowInvalid(code);
        return;
    }
    // Calculate takes no input of its own, so the copy has to be in the results before it runs,
    // and the host is told only afterwards.
    results_.Data() = copy_;
    results_.Calculate();
    NotifyHost();
}

void DTRDLG_DetailedDlg::ShowInvalid(int code)
{
    std::string text;
    if (context_ != nullptr) context_->LoadResString(PnRefusalText(code), text);
    MessageBox(text.c_str(), kMessageCaption, MB_OK | MB_ICONERROR);
}

// The host's answer is of no consequence: a failing notification leaves the dialog open.
void DTRDLG_DetailedDlg::NotifyHost()
{
    if (owner_ == nullptr || context_ == nullptr) return;
    platform::ComPtr<IDispatch> dispatch;
    // The host is passed the owner's IDispatch. The smart pointer holds the reference
    // QueryInterface added and gives it up on return.
    if (FAILED(owner_->QueryInterface(IID_IDispatch, dispatch.OutVoid())) || !dispatch) return;
    static_cast<void>(context_->NotifyHost(dispatch.Get()));
}

// Written back as it stands, without validation or a calculation.
void DTRDLG_DetailedDlg::OnStore()
{
    // A page that refuses its values keeps the dialog open and the results unwritten.
    if (!CollectPages()) return;
    results_.Data() = copy_;
    OnOK();
}

}  // namespace woodpol
