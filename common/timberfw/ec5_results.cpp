// The results holder: its context, the dispatch of the report keys by mode, the results table and
// the dialogs.
#include "common/timberfw/ec5_results.h"

#include <memory>

#include "common/timberfw/ec5_results_table.h"
#include "common/timberfw/timber_module.h"
#include "common/timberfw/ec5_disp_results_dlg.h"
#include "common/timberfw/ec5_short_results_dlg.h"
#include "hostapi/memb_definition.h"
#include "platform/ui/win_types.h"

namespace timberfw {

namespace {

// Without a factory, the framework's.
std::unique_ptr<EC5_DetailChecks> MakeDetailChecks(EC5_Results::DetailChecksFactory factory, const EC5_Context& context)
{
    return factory != nullptr ? factory(context) : std::make_unique<EC5_DetailChecks>(context);
}

}  // namespace

EC5_Results::EC5_Results() : EC5_Results(ThisCatalogues().detailChecks) {}

EC5_Results::EC5_Results(DetailChecksFactory factory) : checks_(MakeDetailChecks(factory, context_))
{
    checks_->SetInput(&input_);
}

void EC5_Results::Init(EC5_HostData* hostData, EC5_CalcRecord* record, MEMB_Definition* definition,
                       LangDllHolder* holder)
{
    context_.Init(hostData, holder, record, definition);
}

std::string EC5_Results::GetTemplateName() const
{
    if (!detailed_) return ThisModuleDefinition().mainReportTemplate;
    std::string name;
    checks_->GetTemplateName(name);
    return name;
}

int EC5_Results::ConditionKey(std::string& key) const
{
    return detailed_ ? checks_->ConditionKey(key) : ThisCatalogues().mainReport.Condition(context_, key);
}

int EC5_Results::ValueKey(const std::string& key, std::string& first, std::string& second) const
{
    return detailed_ ? checks_->ValueKey(key, first, second) : ThisCatalogues().mainReport.Value(context_, key, first, second);
}

int EC5_Results::CountKey(const std::string& key) const
{
    return detailed_ ? checks_->CountKey(key) : ThisCatalogues().mainReport.Count(context_, key);
}

int EC5_Results::TitleKey(std::string& key) const
{
    return detailed_ ? checks_->TitleKey(key) : ThisCatalogues().mainReport.Title(context_, key);
}

LONG EC5_Results::GetLastRowCode() const { return LastRowCode(); }
int EC5_Results::IsRowVisible(LONG row) const { return IsResultRowVisible(context_, TableIndex(row)); }
SHORT EC5_Results::GetRowGroup(LONG row) const { return timberfw::GetRowGroup(TableIndex(row)); }

std::string EC5_Results::RowText(LONG row, LONG column) const
{
    return ResultCellText(context_, TableIndex(row), TableIndex(column));
}

std::string_view EC5_Results::RowText(LONG row, LONG column, std::string& buffer) const
{
    return ResultCellText(context_, TableIndex(row), TableIndex(column), buffer);
}

std::string EC5_Results::GetTableCell(LONG row, LONG column, LONG& empty) const
{
    bool none = true;
    std::string text = GridCellText(context_, TableIndex(row), TableIndex(column), none);
    empty = none ? 1 : 0;
    return text;
}

bool EC5_Results::FetchResultsTemplate(int id)
{
    const LangDllHolder* holder = context_.Holder();
    if (holder == nullptr) return false;
    if (!holder->IsLoaded()) {
        LONG language = 0;
        ThisModule().Host().GetLanguage(&language);
        if (!context_.BuildLangDllPath(language)) return false;
    }
    return context_.FetchDialogTemplate(id) == 0 && context_.Template() != nullptr;
}

// The object belongs to this call until its window exists, and to its window from then on; a
// dialog whose template or window could not be had is deleted here, and the last-dialog field
// names only dialogs that got a window.
template <class Dialog>
LONG EC5_Results::OpenResultsDialog(LONG parent, IQDsnMembRes* owner, const Dialog*& last)
{
    if (!FetchResultsTemplate(Dialog::kTemplateId)) return 0;
    const HWND parentHandle = platform::ui::HwndFromParam(static_cast<ULONG>(parent));
    CWnd* parentWindow = parent != 0 ? CWnd::FromHandlePermanent(parentHandle) : nullptr;
    auto dialog = std::make_unique<Dialog>(this, owner);
    if (!dialog->CreateIndirect(context_.Template(), parentWindow)) return 0;
    dialog->UpdateData(FALSE);
    Dialog* shown = dialog.release();
    shown->DeleteWithWindow();
    last = shown;
    return static_cast<LONG>(platform::ui::ToParam(shown->m_hWnd));
}

LONG EC5_Results::ShowShortResults(LONG parent, IQDsnMembRes* owner)
{
    return OpenResultsDialog<WOODEU_ShortResultsDlg>(parent, owner, shortResultsDlg_);
}

LONG EC5_Results::ShowDispResults(LONG parent, IQDsnMembRes* owner)
{
    return OpenResultsDialog<WOODEU_DispResultsDlg>(parent, owner, dispResultsDlg_);
}

void EC5_Results::ClearDetailInput()
{
    input_ = EC5_DetailInput{};
    if (const MEMB_Definition* definition = context_.Definition()) input_.Openings.MemberLength = definition->MemberLength;
}

int EC5_Results::ShowDetailChecks(LONG parent, IQDsnMembRes* owner)
{
    detailed_ = true;
    if (const MEMB_Definition* definition = context_.Definition()) input_.Openings.MemberLength = definition->MemberLength;
    // The mode goes back to main however the dialog ends.
    struct MainAgain {
        bool& detailed;
        ~MainAgain() { detailed = false; }
    } mainAgain{detailed_};
    if (runner_) runner_(*this, owner, parent);
    return 1;
}

}  // namespace timberfw
