#include "common/timberfw/drw_main.h"

#include "common/timberfw/drw_compression.h"
#include "common/timberfw/drw_cut.h"
#include "common/timberfw/drw_ids.h"
#include "common/timberfw/drw_slot.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/lang_dll_holder.h"
#include "common/timberfw/timber_module.h"

namespace timberfw {
namespace {

constexpr int kPageCount = 3;
constexpr int kCompressionPage = 0, kSlotPage = 1, kCutPage = 2;

}  // namespace

DRW_Main::DRW_Main(EC5_Context& context, EC5_DetailInput* input, CWnd* parent)
    : context_(context), parent_(parent), copy_(*input), input_(input)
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
    for (int i = 0; i < kPageCount; ++i) {
        std::string text;
        if (const LangDllHolder* holder = context_.Holder()) holder->LoadResString(drw::kTabTexts[i], text);
        if (tabs_.m_hWnd) tabs_.InsertItem(i, text.c_str());
    }
    if (tabs_.m_hWnd) tabs_.SetCurSel(0);
    ShowPage(0);
    UpdateData(FALSE);
    OnPageChanged();
    return TRUE;
}

// A page whose template is missing has no window and is deleted at once.
void DRW_Main::CreatePages()
{
    const LangDllHolder* holder = context_.Holder();
    pages_[kSlotPage] = std::make_unique<DRW_Slot>(holder, &copy_.Openings, this);
    pages_[kCutPage] = std::make_unique<DRW_Cut>(holder, &copy_.Notch, this);
    pages_[kCompressionPage] = std::make_unique<DRW_Compression>(holder, &copy_.TransComp, this);
    for (const int index : {kSlotPage, kCutPage, kCompressionPage}) {
        auto& page = pages_[static_cast<std::size_t>(index)];
        if (page->Run(0) == 0) page.reset();
    }
}

void DRW_Main::ShowPage(int index)
{
    for (int i = 0; i < kPageCount; ++i) {
        if (DRW_Common* page = Page(i)) page->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
    }
}

void DRW_Main::CollectPages()
{
    for (auto& page : pages_) {
        if (!page) continue;
        page->UpdateData(TRUE);
        page->StoreData();
    }
}

BOOL DRW_Main::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case drw::kCalculate: OnCalculate(); return TRUE;
    case drw::kStore: OnStore(); return TRUE;
    case drw::kClose: OnCancel(); return TRUE;
    case drw::kHelpCommand: return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL DRW_Main::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == static_cast<UINT_PTR>(drw::kTabs) && header->code == TCN_SELCHANGE) {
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

// Asks every page, not only up to the first that is on.
void DRW_Main::OnPageChanged()
{
    bool on = false;
    for (auto& page : pages_) {
        if (page && page->IsCalcOn() != 0) on = true;
    }
    if (CWnd* calculate = GetDlgItem(drw::kCalculate)) calculate->EnableWindow(on ? TRUE : FALSE);
}

// Written back as it stands, without validation or a calculation.
void DRW_Main::OnStore()
{
    CollectPages();
    *input_ = copy_;
    OnOK();
}

}  // namespace timberfw
