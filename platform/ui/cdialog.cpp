// CDialog: creation from a template, the modal run with the scripted user, and OK/Cancel.
#include "platform/ui/cdialog.h"

#include <string>

#include "platform/ui/cwinapp.h"
#include "platform/ui/dialog_create.h"
#include "platform/ui/dialog_data.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/scripted_user.h"
#include "platform/ui/window_table.h"

namespace {

using platform::ui::DialogData;

std::string Describe(LPCDLGTEMPLATE dialogTemplate)
{
    return "dialog " + std::to_string(dialogTemplate->id) + " \"" + dialogTemplate->caption + "\"";
}

// The owner to block during a modal run: the given parent, else the main window, else none.
// GA_ROOT climbs from a child window to its top-level window, since disabling only a child would
// leave the rest of its frame usable.
HWND ModalOwner(CWnd* parent)
{
    HWND owner = CWnd::SafeHwnd(parent);
    if (!owner) owner = CWnd::SafeHwnd(AfxGetMainWnd());
    return owner ? GetAncestor(owner, GA_ROOT) : HWND();
}

// The user's turn: pump what the start posted, hand over the dialog, pump what it caused.
void PlayUser(CDialog& dialog, const platform::ui::ScriptedUser& user)
{
    // Read before pumping, because a handler run by the pump may destroy the window or change the
    // dialog object.
    const HWND window = dialog.m_hWnd;
    platform::ui::PumpMessages();
    auto* data = platform::ui::ControlDataOf<DialogData>(window);
    // Initialisation may already have ended the dialog, for example when OnInitDialog fails its
    // data exchange; the user then gets no turn.
    if (data == nullptr || data->ended) return;
    try {
        user(dialog);
    } catch (...) {
        // Swallowed and recorded, so that DoModal still goes on to enable the owner and destroy
        // the window.
        platform::ui::RecordUiFailure("the scripted user threw");
    }
    platform::ui::PumpMessages();
}

// The answer comes from the window's own data, not from the dialog object. A result counts only
// once the dialog has ended; one still open and one already destroyed both give -1, with different
// recorded texts.
INT_PTR ModalResult(HWND window, LPCDLGTEMPLATE dialogTemplate)
{
    auto* data = platform::ui::ControlDataOf<DialogData>(window);
    if (data != nullptr && data->ended) return data->result;
    platform::ui::RecordUiFailure(Describe(dialogTemplate) +
                                  (data != nullptr ? " was left open by the scripted user" : " was destroyed in its modal run"));
    return -1;
}

}  // namespace

CDialog::CDialog(LPCDLGTEMPLATE dialogTemplate, CWnd* parent)
    : m_pParentWnd(parent), m_lpDialogTemplate(dialogTemplate)
{
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent)
{
    // One object holds one window at a time, so a second creation is refused before the stored
    // template and parent change.
    if (dialogTemplate == nullptr || m_hWnd) return FALSE;
    m_lpDialogTemplate = dialogTemplate;
    m_pParentWnd = parent;
    try {
        return platform::ui::CreateDialogFrom(*dialogTemplate, SafeHwnd(parent), this, nullptr) ? TRUE : FALSE;
    } catch (...) {
        return FALSE;
    }
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent)
{
    if (dialogTemplate == nullptr) return FALSE;
    m_lpDialogTemplate = dialogTemplate;
    m_pParentWnd = parent;
    return TRUE;
}

BOOL CDialog::CreateIndirect(HGLOBAL dialogTemplate, CWnd* parent)
{
    return CreateIndirect(static_cast<LPCDLGTEMPLATE>(LockResource(dialogTemplate)), parent);
}

BOOL CDialog::InitModalIndirect(HGLOBAL dialogTemplate, CWnd* parent)
{
    return InitModalIndirect(static_cast<LPCDLGTEMPLATE>(LockResource(dialogTemplate)), parent);
}

INT_PTR CDialog::DoModal()
{
    if (m_lpDialogTemplate == nullptr || m_hWnd) return -1;
    const LPCDLGTEMPLATE dialogTemplate = m_lpDialogTemplate;
    // A copy, so the run keeps its script even if another is installed meanwhile.
    const platform::ui::ScriptedUser user = platform::ui::CurrentScriptedUser();
    // Checked before the owner is disabled or a window made, so this exit has nothing to undo.
    if (!user) {
        platform::ui::RecordUiFailure(Describe(dialogTemplate) + " was run modal without a scripted user");
        return -1;
    }
    const HWND focusBefore = ::GetFocus();
    const HWND owner = ModalOwner(m_pParentWnd);
    // An owner that was already disabled is left so at the end: a dialog opened over another run
    // with the same owner must not enable it early.
    const bool disableOwner = owner && ::IsWindowEnabled(owner);
    if (disableOwner) ::EnableWindow(owner, FALSE);
    m_nModalResult = -1;
    HWND window;
    try {
        window = platform::ui::CreateDialogFrom(*dialogTemplate, owner, this, nullptr);
    } catch (...) {
        window = nullptr;
    }
    if (window) {
        auto* data = platform::ui::ControlDataOf<DialogData>(window);
        if (data != nullptr && !data->ended) ::ShowWindow(window, SW_SHOW);
        PlayUser(*this, user);
        m_nModalResult = ModalResult(window, dialogTemplate);
    }
    // Copied to a local because DestroyWindow may delete this object; no member may be touched
    // after that call.
    const INT_PTR result = m_nModalResult;
    // Enabled before the dialog goes, so the owner can take the activation and focus again.
    if (disableOwner) ::EnableWindow(owner, TRUE);
    if (window) ::DestroyWindow(window);  // a self-deleting dialog is gone after this
    if (focusBefore && IsWindow(focusBefore)) ::SetFocus(focusBefore);
    return result;
}

void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog()
{
    if (!UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    // Input that fails the exchange keeps the dialog open for correction.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }

void CDialog::GotoDlgCtrl(CWnd* control)
{
    // TRUE in lParam marks wParam as a control's handle, not a direction as in NextDlgCtrl and
    // PrevDlgCtrl.
    if (control != nullptr) ::SendMessage(m_hWnd, WM_NEXTDLGCTL, control->m_hWnd.Id(), TRUE);
}

void CDialog::SetDefID(UINT id) { ::SendMessage(m_hWnd, DM_SETDEFID, id, 0); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0)); }
void CDialog::MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    if (message == nullptr || message->message < WM_KEYFIRST || message->message > WM_KEYLAST) return FALSE;
    // Keys meant for windows outside this dialog are left to the normal dispatch.
    if (message->hwnd != m_hWnd && !::IsChild(m_hWnd, message->hwnd)) return FALSE;
    return ::IsDialogMessage(m_hWnd, message);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Other notifications from the same buttons, such as BN_SETFOCUS (6), must not close the
    // dialog and go to the base class.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDOK: OnOK(); return TRUE;
        case IDCANCEL: OnCancel(); return TRUE;
        default: break;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}
