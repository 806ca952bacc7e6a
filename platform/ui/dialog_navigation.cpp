/*
 * Moves the focus around a dialog and turns its keys into commands. IsDialogMessage first offers a
 * key press to DialogKey, which asks the target control by WM_GETDLGCODE which keys it wants to
 * keep. Tab and arrow keys then search the tab stops or the group through Cycle, and Enter and
 * Escape become WM_COMMAND messages. Whatever is not used this way is sent on to the window it was
 * meant for.
 */
#include <algorithm>

#include "platform/ui/control_messages.h"
#include "platform/ui/dialog_api.h"
#include "platform/ui/dialog_groups.h"
#include "platform/ui/window_table.h"

using platform::ui::IsReachable;

namespace {

bool IsTabStop(HWND control) { return (GetWindowLong(control, GWL_STYLE) & WS_TABSTOP) != 0 && IsReachable(control); }

// The first entry after start (before it with previous) that passes, wrapping; start itself
// comes last. Without start, the first (or last) that passes.
template <class Pass>
HWND Cycle(const std::vector<HWND>& list, HWND start, bool previous, Pass pass)
{
    const int count = static_cast<int>(list.size());
    if (count == 0) return nullptr;
    const auto at = std::find(list.begin(), list.end(), start);
    // Without start, the position is chosen so that the first step lands on the last entry
    // (previous) or on entry 0.
    const int from = at == list.end() ? (previous ? 0 : count - 1) : static_cast<int>(at - list.begin());
    // Stepping by count - 1 goes back one place modulo count without negative indexes: with 4
    // entries and start at 1, the order is 0, 3, 2, 1.
    const int step = previous ? count - 1 : 1;
    for (int i = 1; i <= count; ++i) {
        const HWND candidate = list[static_cast<std::size_t>((from + i * step) % count)];
        if (pass(candidate)) return candidate;
    }
    return nullptr;
}

HWND FocusTarget(HWND dialog, HWND focus)
{
    return focus && IsChild(dialog, focus) ? focus : HWND();
}

bool MoveInGroup(HWND dialog, HWND control, bool previous)
{
    const HWND next = GetNextDlgGroupItem(dialog, control, previous ? TRUE : FALSE);
    // The arrow key counts as handled even when there is nowhere to move.
    if (!next || next == control) return true;
    SetFocus(next);
    // Arrowing onto an automatic radio button also selects it, as a click would.
    if (platform::ui::IsAutoRadioButton(next)) SendMessage(next, BM_CLICK, 0, 0);
    return true;
}

void PressDialogButton(HWND dialog, int id)
{
    const HWND button = GetDlgItem(dialog, id);
    // A disabled button blocks its key, but a missing one does not: Escape still sends IDCANCEL,
    // with a null handle.
    if (button && !IsWindowEnabled(button)) return;
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), platform::ui::ToParam(button));
}

int DefaultButton(HWND dialog, HWND focus, UINT code)
{
    // A focused push button takes Enter itself, ahead of the dialog's default button.
    if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) return GetDlgCtrlID(focus);
    const LRESULT answer = SendMessage(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(static_cast<std::uintptr_t>(answer)) == DC_HASDEFID ? LOWORD(static_cast<std::uintptr_t>(answer)) : IDOK;
}

// The dialog's own keys; false for a key the control takes.
bool DialogKey(HWND dialog, MSG& message)
{
    const HWND target = message.hwnd;
    const UINT code = static_cast<UINT>(SendMessage(target, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message)));
    // A control that wants the message gets it before the dialog looks at it, Tab, Enter and
    // Escape included.
    if ((code & DLGC_WANTMESSAGE) != 0) return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (message.wParam) {
    case VK_TAB:
        if ((code & DLGC_WANTTAB) != 0) return false;
        if (const HWND next = GetNextDlgTabItem(dialog, FocusTarget(dialog, target), shift ? TRUE : FALSE)) SetFocus(next);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if ((code & DLGC_WANTARROWS) != 0) return false;
        return MoveInGroup(dialog, target, message.wParam == VK_LEFT || message.wParam == VK_UP);
    case VK_RETURN: PressDialogButton(dialog, DefaultButton(dialog, target, code)); return true;
    case VK_ESCAPE: PressDialogButton(dialog, IDCANCEL); return true;
    default: return false;
    }
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    platform::ui::RecordPtr record = platform::ui::FindWindowRecord(dialog);
    if (!record) return nullptr;
    return Cycle(record->children, control, previous != FALSE, IsTabStop);
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    if (!IsChild(dialog, control)) return nullptr;
    try {
        const HWND found = Cycle(platform::ui::GroupOf(control), control, previous != FALSE, IsReachable);
        return found ? found : control;
    } catch (...) {
        // If the group list cannot be built, the control itself is returned, which MoveInGroup
        // treats as no move.
        return control;
    }
}

BOOL IsDialogMessage(HWND dialog, LPMSG message)
{
    if (message == nullptr || !IsWindow(dialog)) return FALSE;
    // Messages for windows outside this dialog are left to the caller, who must dispatch them;
    // after TRUE they have already been delivered.
    if (message->hwnd != dialog && !IsChild(dialog, message->hwnd)) return FALSE;
    if (message->message == WM_KEYDOWN && DialogKey(dialog, *message)) return TRUE;
    SendMessage(message->hwnd, message->message, message->wParam, message->lParam);
    return TRUE;
}
