// The Static class: a text, or a picture showing a bitmap or an icon it does not own.
#include "platform/ui/control_messages.h"
#include "platform/ui/window_classes.h"
#include "platform/ui/window_table.h"

namespace platform::ui {
namespace {

struct StaticData : ControlData {
    LPARAM bitmap = 0;
    LPARAM icon = 0;
};

LRESULT SetImage(HWND window, LPARAM& slot, LPARAM image)
{
    const LPARAM previous = slot;
    slot = image;
    InvalidateRect(window, nullptr, TRUE);
    return previous;
}

// The messages the class answers itself; the others go to DefWindowProc without a lookup here.
bool IsStaticMessage(UINT message)
{
    switch (message) {
    case WM_GETDLGCODE:
    case STM_SETIMAGE:
    case STM_GETIMAGE:
    case STM_SETICON:
    case STM_GETICON:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: return true;
    default: return false;
    }
}

}  // namespace

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsStaticMessage(message)) return DefWindowProc(window, message, wParam, lParam);
    RecordPtr record = FindWindowRecord(window);
    if (!record) return 0;
    StaticData& data = EnsureControlData<StaticData>(*record);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    case STM_SETIMAGE:
        if (wParam != IMAGE_BITMAP && wParam != IMAGE_ICON) return 0;
        return SetImage(window, wParam == IMAGE_BITMAP ? data.bitmap : data.icon, lParam);
    case STM_GETIMAGE: return wParam == IMAGE_BITMAP ? data.bitmap : wParam == IMAGE_ICON ? data.icon : 0;
    case STM_SETICON: return SetImage(window, data.icon, static_cast<LPARAM>(wParam));
    case STM_GETICON: return data.icon;
    case WM_LBUTTONUP:
        if ((record->style & SS_NOTIFY) != 0) NotifyParent(window, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if ((record->style & SS_NOTIFY) != 0) NotifyParent(window, STN_DBLCLK);
        return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace platform::ui
