/*
 * Finds a dialog's template by number and runs it modally or modelessly, the policy choosing the
 * extras. Run answers 0 before any window exists when the template is not found; once there is a
 * window, OnInitDialog adds the icon and the caption suffix. The dialog owns its icon handle and
 * destroys it on a reload or at its own end.
 */
#include "common/moduleui/ctrl_cdialog.h"

#include <utility>

#include "common/moduleui/code_name_caption.h"
#include "common/moduleui/dialog_template.h"
#include "common/moduleui/module_ui_identity.h"

namespace moduleui {

CTRL_CDialog::CTRL_CDialog(int templateId, CWnd* parent, const modulecore::LanguageLibrary* library,
                           const DialogPolicy& policy)
    : UNIT_Proper(*policy.unitKinds), templateId_(templateId), parent_(parent), library_(library), policy_(policy)
{
}

CTRL_CDialog::~CTRL_CDialog()
{
    if (icon_) DestroyIcon(icon_);
}

int CTRL_CDialog::Run(int modal)
{
    const modulecore::DialogTemplate* found = TemplateOf(library_, templateId_);
    if (!found) return 0;
    return modal != 0 ? RunModal(found) : RunModeless(found);
}

int CTRL_CDialog::RunModal(const modulecore::DialogTemplate* found)
{
    if (!InitModalIndirect(found, parent_)) return 0;
    const INT_PTR ended = DoModal();
    // A run closed with Cancel gives IDCANCEL (2) under kEndCode and 1 under the other setting.
    return policy_.modalResult == ModalResult::kEndCode ? static_cast<int>(ended) : 1;
}

int CTRL_CDialog::RunModeless(const modulecore::DialogTemplate* found)
{
    if (!CreateIndirect(found, parent_)) return 0;
    if (policy_.fillBeforeModelessShow) UpdateData(FALSE);
    ShowWindow(SW_SHOW);
    return 1;
}

BOOL CTRL_CDialog::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    if (policy_.moduleIcon) LoadModuleIcon();
    if (policy_.codeNameCaption) AppendCodeNameToCaption(*this);
    return result;
}

LRESULT CTRL_CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HELP && policy_.helpFile != nullptr) return OnHelp(wParam, lParam);
    return CDialog::WindowProc(message, wParam, lParam);
}

// Each initialisation loads the icon afresh; the one of an earlier window goes.
void CTRL_CDialog::LoadModuleIcon()
{
    // The exchange empties icon_ before the early return below, so a module that is not loaded
    // leaves no destroyed handle for the destructor to free again.
    if (icon_) DestroyIcon(std::exchange(icon_, HICON{}));
    const HMODULE module = GetModuleHandle(GetModuleDllName());
    if (module == nullptr) return;
    icon_ = LoadIcon(module, MAKEINTRESOURCE(static_cast<WORD>(GetModuleIconId())));
    if (icon_) SendMessage(WM_SETICON, ICON_BIG, static_cast<LPARAM>(icon_.Id()));
}

}  // namespace moduleui
