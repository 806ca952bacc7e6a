/*
 * Switches the visible and disabled bits of a window's style and carries out what follows: focus
 * leaves a hidden or disabled subtree and the window is told by message. The bit changes before
 * the message is sent, so a handler that asks for the state sees the new one. ShowWindow and
 * EnableWindow answer the previous state, not success.
 */
#include "platform/ui/dialog_data.h"
#include "platform/ui/window_table.h"

using platform::ui::RecordPtr;
using platform::ui::WindowTable;

namespace {

// SW_HIDE passes this test too, so ShowWindow checks for showing first.
bool TakesActivation(int command)
{
    return command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE;
}

// A hidden dialog remembers its focus control for when it is shown again.
void LeaveFocus(HWND window)
{
    const HWND focus = WindowTable::Instance().focus;
    if (!focus || !platform::ui::IsInSubtree(window, focus)) return;
    if (auto* dialog = platform::ui::ControlDataOf<platform::ui::DialogData>(window)) dialog->focusControl = focus;
    SetFocus(nullptr);
}

void Activate(const RecordPtr& record)
{
    const HWND focus = WindowTable::Instance().focus;
    // Focus already on one of the window's controls stays there instead of moving to the window
    // itself.
    if (focus && platform::ui::IsInSubtree(record->handle, focus)) return;
    SetFocus(record->handle);
}

}  // namespace

BOOL ShowWindow(HWND window, int command)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return FALSE;
    const bool wasVisible = (record->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (show != wasVisible) {
        if (show) {
            record->style |= WS_VISIBLE;
        } else {
            record->style &= ~WS_VISIBLE;
            LeaveFocus(window);
        }
        SendMessage(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (show) InvalidateRect(window, nullptr, TRUE);
    }
    // The WM_SHOWWINDOW handler may have destroyed or hidden the window, so both are asked again.
    // A window that was already visible also gets here and can be activated.
    if (show && !record->IsChild() && TakesActivation(command) && IsWindow(window) && IsWindowVisible(window)) {
        Activate(record);
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window)
{
    RecordPtr record = WindowTable::Instance().Peek(window);
    if (!record) return FALSE;
    // Up is null for a top-level window, which ends the walk: a hidden parent hides its children,
    // a hidden owner does not.
    for (; record; record = WindowTable::Instance().Peek(record->Up())) {
        if ((record->style & WS_VISIBLE) == 0) return FALSE;
    }
    return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return FALSE;
    const bool wasDisabled = (record->style & WS_DISABLED) != 0;
    // True only for a real change: disabled and enabling (true == true), or enabled and disabling
    // (false == false).
    if (wasDisabled == (enable != FALSE)) {
        if (enable) {
            record->style &= ~WS_DISABLED;
        } else {
            record->style |= WS_DISABLED;
            const HWND focus = WindowTable::Instance().focus;
            if (focus && platform::ui::IsInSubtree(window, focus)) SetFocus(nullptr);
        }
        SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
        InvalidateRect(window, nullptr, TRUE);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window)
{
    // Looks at the window's own bit only; a disabled parent does not count.
    RecordPtr record = WindowTable::Instance().Peek(window);
    return record && (record->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}
