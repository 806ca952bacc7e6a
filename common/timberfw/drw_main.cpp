#include "common/timberfw/drw_main.h"

#include <span>
#include <string>

#include "common/moduleui/detail_page_tabs.h"
#include "common/moduleui/template_help.h"
#include "common/timberfw/drw_common.h"
#include "common/timberfw/drw_ids.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/lang_dll_holder.h"
#include "common/timberfw/timber_dialog_policy.h"
#include "common/timberfw/timber_module.h"

namespace timberfw {
namespace {

// A page whose tab lies outside the table's tabs is not made.
bool OnATab(std::span<const DetailPage> table, const DetailPage& page)
{
    return page.tab >= 0 && static_cast<std::size_t>(page.tab) < table.size();
}

}  // namespace

DRW_Main::DRW_Main(EC5_Context& context, EC5_DetailInput* input, CWnd* parent)
    : DRW_Main(context, input, parent, ThisCatalogues().detailPages)
{
}

DRW_Main::DRW_Main(EC5_Context& context, EC5_DetailInput* input, CWnd* parent, std::span<const DetailPage> pages)
    : context_(context), parent_(parent), table_(pages), copy_(*input), input_(input)
{
}

// The pages go before the dialog's own window.
DRW_Main::~DRW_Main()
{
    for (auto& page : pages_) page.reset();
}

int DRW_Main::Run(IQDsnMembRes* results, EC5_DetailChecks* checks)
{
    results_ = results;
    checks_ = checks;
    LangDllHolder* holder = context_.Holder();
    if (!holder) return 0;
    LONG language = 0;
    if (!holder->IsLoaded() && (!ThisModule().Host().GetLanguage(&language) || !context_.BuildLangDllPath(language)))
        return 0;
    const DialogTemplate* found = nullptr;
    if (holder->GetDialogTemplate(drw::kMainTemplate, &found) != modulecore::kResourceDone) return 0;
    if (!InitModalIndirect(found, parent_)) return 0;
    DoModal();
    return 1;
}

void DRW_Main::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    if (!tabs_.m_hWnd) DDX_Control(exchange, drw::kTabs, tabs_);
}

BOOL DRW_Main::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreatePages();
    for (auto& page : pages_) {
        if (!page) continue;
        page->UpdateData(FALSE);
        page->ShowWindow(SW_HIDE);
    }
    InsertTabs();
    if (tabs_.m_hWnd) tabs_.SetCurSel(0);
    ShowPage(0);
    UpdateData(FALSE);
    OnPageChanged();
    return TRUE;
}

DRW_Common* DRW_Main::Page(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return nullptr;
    return pages_[static_cast<std::size_t>(index)].get();
}

// The module's pages are made, then run, in its order; a page whose template is missing has no
// window and is deleted at once.
void DRW_Main::CreatePages()
{
    const LangDllHolder* holder = context_.Holder();
    pages_.clear();
    pages_.resize(table_.size());
    for (const DetailPage& entry : table_) {
        if (OnATab(table_, entry) && entry.make != nullptr)
            pages_[static_cast<std::size_t>(entry.tab)] = entry.make(holder, copy_, checks_, this);
    }
    for (const DetailPage& entry : table_) {
        if (!OnATab(table_, entry)) continue;
        auto& page = pages_[static_cast<std::size_t>(entry.tab)];
        if (page && page->Run(0) == 0) page.reset();
    }
}

// One tab of each page with its text, in the order of the tabs.
void DRW_Main::InsertTabs()
{
    std::vector<UINT> texts(table_.size(), 0);
    for (const DetailPage& entry : table_) {
        if (OnATab(table_, entry)) texts[static_cast<std::size_t>(entry.tab)] = entry.tabText;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string text;
        if (const LangDllHolder* holder = context_.Holder()) holder->LoadResString(texts[i], text);
        if (tabs_.m_hWnd) tabs_.InsertItem(static_cast<int>(i), text.c_str());
    }
}

void DRW_Main::ShowPage(int index) { moduleui::ShowDetailPage(pages_, index); }

bool DRW_Main::CollectPages() { return moduleui::ReadDetailPages(pages_); }

BOOL DRW_Main::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case drw::kCalculate: OnCalculate(); return TRUE;
    case drw::kStore: OnStore(); return TRUE;
    case drw::kClose: OnCancel(); return TRUE;
    case drw::kHelpCommand: moduleui::OpenTemplateHelp(*this, TimberDialogPolicy(), drw::kMainTemplate); return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL DRW_Main::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (moduleui::IsDetailTabChange(lParam, drw::kTabs)) {
        ShowPage(tabs_.GetCurSel());
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

LRESULT DRW_Main::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == drw::kPageChanged) {
        OnPageChanged();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void DRW_Main::OnPageChanged() { moduleui::EnableDetailCalculate(*this, drw::kCalculate, pages_); }

// Written back as it stands, without validation or a calculation; a page that refused a value
// keeps the dialog open, so that nothing typed on it is lost.
void DRW_Main::OnStore()
{
    if (!CollectPages()) return;
    *input_ = copy_;
    OnOK();
}

}  // namespace timberfw
