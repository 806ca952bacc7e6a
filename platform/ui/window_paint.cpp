/*
 * Keeps at most one pending paint rectangle per window, in the window's shared record.
 * InvalidateRect grows it, UpdateWindow turns it into a WM_PAINT sent at once, and ValidateRect or
 * a finished paint clears it. An unset optional means nothing is pending. System colours come from
 * a fixed table.
 */
#include "platform/ui/ui_records.h"
#include "platform/ui/window_table.h"

using platform::ui::RecordPtr;

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return FALSE;
    RECT area;
    GetClientRect(window, &area);
    if (rect != nullptr) area = *rect;
    try {
        platform::ui::RecordPaintRequest({window, area, erase});
    } catch (...) {
        // the request still counts; only its record is lost
    }
    // An empty rectangle must not be stored: a set optional alone makes UpdateWindow send
    // WM_PAINT.
    if (IsRectEmpty(&area)) return TRUE;
    if (record->invalid) {
        // Keeps the bounding box: (0,0,10,10) joined with (20,20,30,30) becomes (0,0,30,30).
        UnionRect(&*record->invalid, &*record->invalid, &area);
    } else {
        record->invalid = area;
    }
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT*)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return FALSE;
    record->invalid.reset();
    return TRUE;
}

BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return FALSE;
    if (rect != nullptr) *rect = record->invalid.value_or(RECT{});
    return record->invalid ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND window)
{
    RecordPtr record = platform::ui::FindWindowRecord(window);
    if (!record) return FALSE;
    if (record->invalid && IsWindowVisible(window)) {
        SendMessage(window, WM_PAINT, 0, 0);
        // Cleared after the handler returns, so areas invalidated during the paint go too; the
        // held record stays readable even if the handler destroys the window.
        record->invalid.reset();
    }
    return TRUE;
}

DWORD GetSysColor(int index)
{
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNFACE: return RGB(192, 192, 192);
    case COLOR_BTNSHADOW:
    case COLOR_GRAYTEXT: return RGB(128, 128, 128);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    default: return RGB(0, 0, 0);
    }
}
