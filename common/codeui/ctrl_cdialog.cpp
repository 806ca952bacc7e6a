/*
 * Shows a dialog whose template the module context finds by id, and gives its window the module's
 * icon and a caption with the code name. Run answers 0 without a context or template or when
 * creation fails, otherwise the modal result, or 1 for a modeless window. WM_HELP is diverted to
 * OnHelp before CDialog sees it.
 */
#include "common/codeui/ctrl_cdialog.h"

#include <utility>

#include "common/codeui/code_name_caption.h"
#include "common/codeui/module_ui_identity.h"

namespace codeui {

CTRL_CDialog::CTRL_CDialog(int templateId, CWnd* parent, codefw::ModuleContext* context)
    : templateId_(templateId), parent_(parent), context_(context)
{
}

CTRL_CDialog::~CTRL_CDialog()
{
    if (icon_) DestroyIcon(icon_);
}

int CTRL_CDialog::Run(int modal)
{
    const codefw::DialogTemplate* found = context_ ? context_->DialogTemplateOf(templateId_) : nullptr;
    if (!found) return 0;
    if (modal != 0) {
        // This only prepares the template; the window is created, and OnInitDialog runs, inside
        // DoModal.
        if (!InitModalIndirect(found, parent_)) return 0;
        return static_cast<int>(DoModal());
    }
    if (!CreateIndirect(found, parent_)) return 0;
    UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return 1;
}

BOOL CTRL_CDialog::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    LoadModuleIcon();
    // Each run creates a window with the template's caption, so the suffix does not pile up.
    AppendCodeNameToCaption(*this);
    return result;
}

LRESULT CTRL_CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HELP) return OnHelp(wParam, lParam);
    return CDialog::WindowProc(message, wParam, lParam);
}

// Each initialisation loads the icon afresh; the one of an earlier window goes.
void CTRL_CDialog::LoadModuleIcon()
{
    if (icon_) DestroyIcon(std::exchange(icon_, HICON{}));
    const HMODULE module = GetModuleHandle(GetModuleDllName());
    if (module == nullptr) return;
    icon_ = LoadIcon(module, MAKEINTRESOURCE(static_cast<WORD>(GetModuleIconId())));
    if (icon_) SendMessage(WM_SETICON, ICON_BIG, static_cast<LPARAM>(icon_.Id()));
}

}  // namespace codeui
