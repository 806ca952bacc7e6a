// CWnd: the member forms of the window functions.
#include "platform/ui/cwnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/cwinapp.h"

// The result may be a temporary object owned by the window, so callers must not delete it; it is
// null when there is no such window. The same holds for the other methods here that answer through
// FromHandle.
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
// This form gives the bare handle and so creates no temporary object.
void CWnd::GetDlgItem(int id, HWND* window) const { *window = ::GetDlgItem(m_hWnd, id); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// SetWindowLong answers the value it replaced, so the result is the previous id.
int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLong(m_hWnd, GWL_ID, id)); }
CWnd* CWnd::GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
BOOL CWnd::IsChild(const CWnd* window) const { return ::IsChild(m_hWnd, SafeHwnd(window)); }

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, SafeHwnd(control), previous));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, SafeHwnd(control), previous));
}

void CWnd::SetWindowText(LPCSTR text) { ::SetWindowText(m_hWnd, text); }
int CWnd::GetWindowText(LPSTR buffer, int bufferMax) const { return ::GetWindowText(m_hWnd, buffer, bufferMax); }

void CWnd::GetWindowText(CString& text) const
{
    // The count passed to GetWindowText includes the terminating null: for "abc" the length is 3
    // and the count 4.
    const int length = ::GetWindowTextLength(m_hWnd);
    ::GetWindowText(m_hWnd, text.GetBufferSetLength(length), length + 1);
    // Sets the string's length from the terminator, since the text copied can be shorter than the
    // length reported before.
    text.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
void CWnd::SetDlgItemText(int id, LPCSTR text) { ::SetDlgItemText(m_hWnd, id, text); }

int CWnd::GetDlgItemText(int id, LPSTR buffer, int bufferMax) const
{
    return static_cast<int>(::GetDlgItemText(m_hWnd, id, buffer, bufferMax));
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    // Emptied first, so a missing control gives an empty string and 0 instead of the caller's old
    // text.
    text.Empty();
    if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) { ::CheckRadioButton(m_hWnd, firstId, lastId, checkId); }

// Tests the ids one by one, both ends included, so the group's ids must lie within the range. The
// lowest checked id wins, and an indeterminate button does not count.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    for (int id = firstId; id <= lastId; ++id) {
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) return id;
    }
    return 0;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessage(m_hWnd, id, message, wParam, lParam);
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
// The cast keeps the bits: a style with the top bit set, such as WS_POPUP, is negative as a LONG.
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }

namespace {

// Shared by both ModifyStyle forms; index chooses the plain or the extended style word.
BOOL Modify(HWND window, int index, DWORD remove, DWORD add, UINT flags)
{
    const auto style = static_cast<DWORD>(GetWindowLong(window, index));
    // Removal comes first, so a bit in both masks ends up set. Style 5 with remove 4 and add 2
    // gives 1, then 3.
    const DWORD changed = (style & ~remove) | add;
    // An unchanged style returns before SetWindowPos, so flags have no effect in that case.
    if (!IsWindow(window) || changed == style) return FALSE;
    SetWindowLong(window, index, static_cast<LONG>(changed));
    // The three SWP_NO flags make the zero position, size and order ignored; the call serves only
    // to apply the caller's flags, for example SWP_FRAMECHANGED.
    if (flags != 0) SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | flags);
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) { return Modify(m_hWnd, GWL_STYLE, remove, add, flags); }
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) { return Modify(m_hWnd, GWL_EXSTYLE, remove, add, flags); }

HICON CWnd::SetIcon(HICON icon, BOOL big)
{
    // The icon travels in the message as its numeric id, and the reply, the previous icon's id, is
    // wrapped into an HICON again. GetIcon reads the same form.
    const LRESULT previous = ::SendMessage(m_hWnd, WM_SETICON, big ? ICON_BIG : ICON_SMALL, static_cast<LPARAM>(icon.Id()));
    return HICON(static_cast<std::uint32_t>(previous));
}

HICON CWnd::GetIcon(BOOL big) const
{
    return HICON(static_cast<std::uint32_t>(::SendMessage(m_hWnd, WM_GETICON, big ? ICON_BIG : ICON_SMALL, 0)));
}

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) { ::MoveWindow(m_hWnd, x, y, width, height, repaint); }

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    // Turns corners into a size: (10, 20, 110, 70) moves the window to 10, 20 with width 100 and
    // height 50. A null rect leaves the window as it is.
    if (rect != nullptr) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    // A null insertAfter becomes a null handle, which is HWND_TOP: the window goes to the top
    // unless flags contains SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, SafeHwnd(insertAfter), x, y, cx, cy, flags);
}

void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }

void CWnd::ScreenToClient(LPRECT rect) const
{
    // Client point (0, 0) in screen coordinates is the distance between the two systems. With the
    // origin at (100, 50), a screen rect starting at (130, 60) becomes one starting at (30, 10),
    // its size unchanged.
    POINT origin{};
    ::ClientToScreen(m_hWnd, &origin);
    OffsetRect(rect, -origin.x, -origin.y);
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    POINT origin{};
    ::ClientToScreen(m_hWnd, &origin);
    // The reverse shift of ScreenToClient: the origin is added instead of subtracted.
    OffsetRect(rect, origin.x, origin.y);
}

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT rect, UINT)
{
    ::InvalidateRect(m_hWnd, rect, TRUE);
    // Paints now instead of waiting for WM_PAINT to come up in the message loop.
    return ::UpdateWindow(m_hWnd);
}

// Answers the window that had the focus before, not this one; SetCapture does the same for the
// capture.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return ::SendMessage(m_hWnd, message, wParam, lParam); }
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) { return ::PostMessage(m_hWnd, message, wParam, lParam); }

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    // The next sibling is looked up from the child after it has handled the message, so handlers
    // must not destroy or reorder the children during the walk.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessage(child, message, wParam, lParam);
        if (deep) {
            // A child gets the message before its own children do. FromHandle lets windows without
            // an object be walked too, and answers null if the child died while handling the
            // message.
            if (CWnd* object = FromHandle(child)) object->SendMessageToDescendants(message, wParam, lParam, TRUE);
        }
    }
}

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type)
{
    try {
        // Only a null caption takes the application name; an empty one stays empty.
        const char* title = caption != nullptr ? caption : AfxGetApp()->m_pszAppName.GetString();
        return platform::ui::ShowMessageBox(m_hWnd, text != nullptr ? text : "", title, type, 0);
    } catch (...) {
        // 0 matches no button id and so marks a box that could not be shown.
        return 0;
    }
}
