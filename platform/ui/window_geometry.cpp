/*
 * Answers and changes where windows are. A record holds its rectangle in the client coordinates of
 * the window above it, or of the screen, so screen positions are not stored but summed along the
 * chain on each call. MoveWindow and SetWindowPos both go through Resize, which stores the
 * rectangle and then tells the window.
 */
#include "platform/ui/window_table.h"

using platform::ui::RecordPtr;
using platform::ui::WindowTable;

namespace {

// The screen position of a window's client origin.
POINT Origin(RecordPtr record)
{
    POINT origin;
    // Example: a dialog at (100, 50) with a button at (10, 20) gives the button the origin (110,
    // 70).
    for (; record; record = WindowTable::Instance().Peek(record->Up())) {
        origin.x += record->rect.left;
        origin.y += record->rect.top;
    }
    return origin;
}

void Resize(const RecordPtr& record, const RECT& rect)
{
    const RECT old = record->rect;
    // Stored before the messages, so that a WM_MOVE or WM_SIZE handler asking for its rectangle
    // gets the new one. An unchanged position or size sends nothing.
    record->rect = rect;
    const HWND window = record->handle;
    if (old.left != rect.left || old.top != rect.top) {
        // Each coordinate is cut to 16 bits: -5 travels as 0xFFFB, and GET_X_LPARAM brings back -5
        // through its signed cast.
        SendMessage(window, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(rect.left), static_cast<WORD>(rect.top)));
    }
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (old.right - old.left != width || old.bottom - old.top != height) {
        SendMessage(window, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
    }
}

}  // namespace

BOOL GetClientRect(HWND window, LPRECT rect)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record || rect == nullptr) return FALSE;
    *rect = RECT{0, 0, record->rect.right - record->rect.left, record->rect.bottom - record->rect.top};
    return TRUE;
}

BOOL GetWindowRect(HWND window, LPRECT rect)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record || rect == nullptr) return FALSE;
    const POINT origin = Origin(record);
    *rect = RECT{origin.x, origin.y, origin.x + record->rect.right - record->rect.left,
                 origin.y + record->rect.bottom - record->rect.top};
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return FALSE;
    Resize(record, RECT{x, y, x + width, y + height});
    if (repaint) InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int cx, int cy, UINT flags)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return FALSE;
    RECT rect = record->rect;
    // The move comes first because the size is laid off from the moved corner: (10, 10, 60, 30)
    // moved to (100, 100) is (100, 100, 150, 120), and a size of 80 by 40 then gives (100, 100,
    // 180, 140).
    if ((flags & SWP_NOMOVE) == 0) OffsetRect(&rect, x - rect.left, y - rect.top);
    if ((flags & SWP_NOSIZE) == 0) rect.right = rect.left + cx, rect.bottom = rect.top + cy;
    Resize(record, rect);
    if ((flags & SWP_SHOWWINDOW) != 0) ShowWindow(window, (flags & SWP_NOACTIVATE) != 0 ? SW_SHOWNA : SW_SHOW);
    if ((flags & SWP_HIDEWINDOW) != 0) ShowWindow(window, SW_HIDE);
    if ((flags & SWP_NOREDRAW) == 0) InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record || point == nullptr) return FALSE;
    const POINT origin = Origin(record);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record || point == nullptr) return FALSE;
    const POINT origin = Origin(record);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

HWND ChildWindowFromPoint(HWND parent, POINT point)
{
    RecordPtr record = platform::ui::FindWindowRecord(parent);
    if (!record) return nullptr;
    RECT client;
    GetClientRect(parent, &client);
    if (!PtInRect(&client, point)) return nullptr;
    // Only direct children are tried, and the first in the list that holds the point wins; their
    // rectangles use the same coordinates as point. A point on no child answers the parent itself,
    // one outside the parent answers null.
    for (HWND child : record->children) {
        RecordPtr childRecord = WindowTable::Instance().Peek(child);
        if (childRecord && PtInRect(&childRecord->rect, point)) return child;
    }
    return parent;
}
