/*
 * Runs the two-page settings dialog as a chain of copies. The caller's settings are copied into
 * copy_, each page gets a pointer to its half of copy_, and OnOK sends the pages' values back
 * along the same way. Tab index and page index are the same number, so the order of InsertTab
 * calls must match Page(). Either page may be null, and the loops over the pages skip it.
 */
#include "modules/steelru/dialogs/lsldlg_limit_slend_dlg.h"

#include <string>

#include "common/codeui/framework_dialog_policy.h"
#include "platform/ui/data_exchange.h"

namespace steelru {
namespace {

constexpr int kPageCount = 2;

}  // namespace

LSLDLG_LimitSlendDlg::LSLDLG_LimitSlendDlg(CWnd* parent, codefw::ModuleContext* context, LimitSlendSettings* settings)
    : CTRL_CDialog(kTemplateId, parent, codeui::LanguageOf(context), codeui::FrameworkDialogPolicy()),
      context_(context),
      caller_(settings)
{
    // The defaults stand only when the caller gave no settings.
    copy_.SetDefaults();
    if (caller_ != nullptr) copy_ = *caller_;
}

LSLDLG_LimitSlendDlg::~LSLDLG_LimitSlendDlg()
{
    compression_.reset();
    tension_.reset();
}

void LSLDLG_LimitSlendDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    // The exchange runs again with every UpdateData, so the tab control is attached only while it
    // has no window yet.
    if (!tabs_.m_hWnd) DDX_Control(exchange, kTabs, tabs_);
}

BOOL LSLDLG_LimitSlendDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    CreatePages();
    // Both pages start hidden, so neither shows over the other before a tab is chosen.
    for (int i = 0; i < kPageCount; ++i)
        if (CTRL_CDialog* page = Page(i)) page->ShowWindow(SW_HIDE);
    InsertTab(0, kCompressionCaption);
    InsertTab(1, kTensionCaption);
    if (tabs_.m_hWnd) tabs_.SetCurSel(0);
    // SetCurSel sends no TCN_SELCHANGE, so the first page has to be shown by hand.
    ShowPage(0);
    UpdateData(FALSE);
    return TRUE;
}

// A page whose template is missing has no window and is dropped.
void LSLDLG_LimitSlendDlg::CreatePages()
{
    // The page keeps this pointer into copy_ and writes through it in CommitData; copy_ must
    // therefore stay a member that lives as long as the pages.
    compression_ = std::make_unique<LSLDLG_Compression>(this, context_, &copy_.compression);
    if (compression_->Run(0) == 0) compression_.reset();
    tension_ = std::make_unique<LSLDLG_Tension>(this, context_, &copy_.tension);
    if (tension_->Run(0) == 0) tension_.reset();
}

moduleui::CTRL_CDialog* LSLDLG_LimitSlendDlg::Page(int index) const
{
    if (index == 0) return compression_.get();
    return tension_.get();
}

void LSLDLG_LimitSlendDlg::InsertTab(int index, UINT captionId)
{
    if (!tabs_.m_hWnd) return;
    std::string text;
    // Without a context the caption stays empty, but the tab is still inserted, which keeps the
    // second tab at index 1.
    if (context_ != nullptr) context_->Library().LoadResString(captionId, text);
    tabs_.InsertItem(index, text.c_str());
}

void LSLDLG_LimitSlendDlg::ShowPage(int index)
{
    for (int i = 0; i < kPageCount; ++i)
        if (CTRL_CDialog* page = Page(i)) page->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
}

BOOL LSLDLG_LimitSlendDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(kTabs) && header->code == TCN_SELCHANGE) {
        // With no tab selected GetCurSel gives -1, which matches no page and hides both.
        ShowPage(tabs_.GetCurSel());
        if (result) *result = 0;
        return TRUE;
    }
    return CTRL_CDialog::OnNotify(wParam, lParam, result);
}

// Every page is read before anything is stored, and stored before the dialog closes: a page
// whose value cannot be read keeps the dialog open with nothing stored.
void LSLDLG_LimitSlendDlg::OnOK()
{
    for (int i = 0; i < kPageCount; ++i) {
        CTRL_CDialog* page = Page(i);
        // UpdateData(TRUE) fills only the page's own members, so returning here leaves copy_ and
        // the caller's settings untouched, even if the first page was read well.
        if (page && !page->UpdateData(TRUE)) return;
    }
    for (int i = 0; i < kPageCount; ++i)
        if (CTRL_CDialog* page = Page(i)) page->CommitData();
    if (caller_ != nullptr) *caller_ = copy_;
    CDialog::OnOK();
}

void LSLDLG_LimitSlendDlg::OnCancel() { CDialog::OnCancel(); }

}  // namespace steelru
