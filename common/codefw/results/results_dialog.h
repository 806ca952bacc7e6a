// The results dialog runner: a modeless page over its own copy of the results whose static texts
// show the module's lines, one line operation per control. It edits nothing. A module derives its
// dialog from it for its pictures; the line table is the module's.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "common/codefw/module_context.h"
#include "platform/ui/afxwin.h"

namespace codefw {

template <class Lines>
struct LineControl {
    int id;
    void (Lines::*line)(std::string&);
};

template <class Lines>
class ResultsDialog : public CDialog, public Lines {
public:
    // Copies the results: definition, record, host data and unit service.
    template <class Results>
    ResultsDialog(const Results& results, std::span<const LineControl<Lines>> controls) : controls_(controls)
    {
        Lines::Assign(results);
    }

    // Once its window is made, the object frees itself when the window is destroyed; before
    // that its creator owns it.
    void DeleteWithWindow() { deleteWithWindow_ = true; }

protected:
    // Loading writes every line into its control; saving changes nothing.
    void DoDataExchange(CDataExchange* exchange) override
    {
        CDialog::DoDataExchange(exchange);
        if (exchange->m_bSaveAndValidate) return;
        for (const LineControl<Lines>& control : controls_) {
            CWnd* item = GetDlgItem(control.id);
            if (item == nullptr) continue;  // a template without the control
            std::string line;
            (this->*control.line)(line);
            item->SetWindowText(line.c_str());
        }
    }
    void PostNcDestroy() override
    {
        CDialog::PostNcDestroy();
        if (deleteWithWindow_) delete this;
    }

private:
    std::span<const LineControl<Lines>> controls_;
    bool deleteWithWindow_ = false;
};

// Opens the dialog modeless from the language library's template under parent, loading the
// library (named languageName, language 0) when none is held. The dialog works on its own copy
// of the results and frees itself with its window; earlier dialogs stay open. Its window, null
// on failure.
template <class Dialog, class Results>
HWND ShowResultsDialog(Results& results, const char* languageName, int templateId, HWND parent)
{
    ModuleContext* context = results.GetContext();
    if (context == nullptr) return HWND{};
    if (!context->IsLoaded()) {
        context->SetResourceNames(languageName, languageName, 0);
        context->LoadLanguageLibrary();
        if (!context->IsLoaded()) return HWND{};
    }
    CWnd* parentWindow = parent ? CWnd::FromHandlePermanent(parent) : nullptr;
    auto dialog = std::make_unique<Dialog>(results);
    const DialogTemplate* found = context->DialogTemplateOf(templateId);
    if (!found || !dialog->CreateIndirect(found, parentWindow)) return HWND{};
    dialog->UpdateData(FALSE);
    Dialog* shown = dialog.release();
    shown->DeleteWithWindow();
    return shown->m_hWnd;
}

}  // namespace codefw
