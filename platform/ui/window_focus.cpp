/*
 * Moves the keyboard focus and the mouse capture, both kept as handles in the window table. The
 * table is updated before the messages go out, so a handler that asks GetFocus or GetCapture sees
 * the new state. The getters clear a handle whose window no longer exists.
 */
#include "platform/ui/window_table.h"

using platform::ui::RecordPtr;
using platform::ui::WindowTable;

namespace {

// Input goes to a window only while it and the windows above it are enabled.
bool CanTakeFocus(HWND window)
{
    for (RecordPtr record = WindowTable::Instance().Peek(window); record;
         record = WindowTable::Instance().Peek(record->Up())) {
        // One disabled window on the way up is enough to refuse: a button in a disabled dialog
        // cannot take the focus.
        if ((record->style & WS_DISABLED) != 0) return false;
    }
    return true;
}

}  // namespace

HWND SetFocus(HWND window)
{
    WindowTable& table = WindowTable::Instance();
    // A null window skips these checks and simply takes the focus away. Null comes back both for a
    // refusal and when no window had the focus.
    if (window && (!platform::ui::FindWindowRecord(window) || !CanTakeFocus(window))) return nullptr;
    const HWND previous = table.focus;
    if (previous == window) return previous;
    table.focus = window;
    if (previous && IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, static_cast<WPARAM>(window.Id()), 0);
    // A kill-focus handler that moved the focus elsewhere wins.
    if (window && table.focus == window && IsWindow(window)) {
        SendMessage(window, WM_SETFOCUS, static_cast<WPARAM>(previous.Id()), 0);
    }
    return previous;
}

HWND GetFocus()
{
    WindowTable& table = WindowTable::Instance();
    if (table.focus && !IsWindow(table.focus)) table.focus = nullptr;
    return table.focus;
}

HWND GetActiveWindow()
{
    const HWND focus = GetFocus();
    return focus ? GetAncestor(focus, GA_ROOT) : HWND();
}

HWND SetCapture(HWND window)
{
    WindowTable& table = WindowTable::Instance();
    const HWND previous = table.capture;
    if (!platform::ui::FindWindowRecord(window)) return nullptr;
    table.capture = window;
    // Taking the capture again with the same window sends nothing.
    if (previous && previous != window) SendMessage(previous, WM_CAPTURECHANGED, 0, platform::ui::ToParam(window));
    return previous;
}

BOOL ReleaseCapture()
{
    WindowTable& table = WindowTable::Instance();
    const HWND previous = table.capture;
    table.capture = nullptr;
    if (previous) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    WindowTable& table = WindowTable::Instance();
    if (table.capture && !IsWindow(table.capture)) table.capture = nullptr;
    return table.capture;
}
