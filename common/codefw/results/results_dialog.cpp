#include "common/codefw/results/results_dialog.h"

#include "common/codefw/module_context.h"

namespace codefw {

ResultsDialog::ResultsDialog(const RTF_Results& results, std::span<const LineControl> controls)
    : results_(results.Module().createResults(results.Module())), controls_(controls)
{
    results_->Assign(results);
}

void ResultsDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    if (exchange->m_bSaveAndValidate) return;
    for (const LineControl& control : controls_) {
        CWnd* item = GetDlgItem(control.id);
        if (item == nullptr) continue;  // a template without the control
        std::string line;
        control.line(*results_, line);
        item->SetWindowText(line.c_str());
    }
}

void ResultsDialog::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    if (deleteWithWindow_) delete this;
}

bool HoldsResultsLanguage(RTF_Results& results)
{
    ModuleContext* context = results.GetContext();
    if (context == nullptr) return false;
    if (!context->IsLoaded()) {
        const char* name = results.Module().languageName;
        context->SetResourceNames(name, name, 0);
        context->LoadLanguageLibrary();
    }
    return context->IsLoaded();
}

namespace {

using CreateResultsDialogFn = std::unique_ptr<ResultsDialog> (*)(const RTF_Results& results);

HWND ShowDialogFromTemplate(RTF_Results& results, HWND parent, CreateResultsDialogFn create, int templateNumber)
{
    ModuleContext* context = results.GetContext();
    if (create == nullptr || !HoldsResultsLanguage(results)) return HWND{};
    // The dialog is made only for a template it can be created from.
    const DialogTemplate* found = context->DialogTemplateOf(templateNumber);
    if (!found) return HWND{};
    CWnd* parentWindow = parent ? CWnd::FromHandlePermanent(parent) : nullptr;
    std::unique_ptr<ResultsDialog> dialog = create(results);
    if (!dialog->CreateIndirect(found, parentWindow)) return HWND{};
    dialog->UpdateData(FALSE);
    ResultsDialog* shown = dialog.release();
    shown->DeleteWithWindow();
    return shown->m_hWnd;
}

}  // namespace

HWND ShowResultsDialog(RTF_Results& results, HWND parent)
{
    const ResultsModule& module = results.Module();
    return ShowDialogFromTemplate(results, parent, module.createDialog, module.resultsDialogTemplate);
}

HWND ShowServiceDialog(RTF_Results& results, HWND parent)
{
    const ResultsModule& module = results.Module();
    return ShowDialogFromTemplate(results, parent, module.createServiceDialog, module.serviceDialogTemplate);
}

}  // namespace codefw
