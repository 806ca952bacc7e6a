// The Button class: push buttons, check boxes, three-state boxes, radio buttons, group boxes.
#include "platform/ui/control_messages.h"
#include "platform/ui/dialog_groups.h"
#include "platform/ui/window_classes.h"
#include "platform/ui/window_table.h"

namespace platform::ui {
namespace {

// State kept per button between messages. pushed links a mouse press to its release and can also
// be set by BM_SETSTATE; image is a handle stored and returned as it is.
struct ButtonData : ControlData {
    int check = BST_UNCHECKED;
    bool pushed = false;
    LPARAM image = 0;
};

// The kind is a value in the low style bits, not a set of flags, so it has to be compared whole
// after masking.
DWORD Kind(const WindowRecord& record) { return record.style & BS_TYPEMASK; }

bool IsCheckable(DWORD kind)
{
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE ||
           kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// Tells the dialog code how to treat the button, for instance which one is the default. A group
// box answers as static text.
UINT DialogCode(const WindowRecord& record)
{
    switch (Kind(record)) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW:
    case BS_USERBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}

void SetCheck(WindowRecord& record, ButtonData& data, WPARAM check)
{
    const DWORD kind = Kind(record);
    if (!IsCheckable(kind)) return;
    const bool threeState = kind == BS_3STATE || kind == BS_AUTO3STATE;
    // A two-state button has no indeterminate state: BM_SETCHECK with 2 on a check box stores 1.
    const int state = check == BST_INDETERMINATE && !threeState ? BST_CHECKED : static_cast<int>(check & 3);
    // An unchanged state causes no repaint, so clearing a whole radio group redraws just the
    // button that was checked.
    if (state == data.check) return;
    data.check = state;
    InvalidateRect(record.handle, nullptr, TRUE);
}

// An auto radio button checks itself and clears the other auto radio buttons of its group.
void CheckInGroup(HWND button)
{
    for (HWND other : GroupOf(button)) {
        if (other != button && IsAutoRadioButton(other)) SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendMessage(button, BM_SETCHECK, BST_CHECKED, 0);
}

// Shared by mouse, space bar and BM_CLICK. The auto kinds change their check before the parent is
// told, so a BN_CLICKED handler reads the new state; the plain kinds only notify and leave the
// check to the parent.
void Click(WindowRecord& record, ButtonData& data)
{
    const HWND button = record.handle;
    switch (Kind(record)) {
    case BS_AUTOCHECKBOX: SetCheck(record, data, data.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); break;
    // Cycles unchecked 0, checked 1, indeterminate 2 and back to 0.
    case BS_AUTO3STATE: SetCheck(record, data, static_cast<WPARAM>((data.check + 1) % 3)); break;
    case BS_AUTORADIOBUTTON: CheckInGroup(button); break;
    case BS_GROUPBOX: return;
    default: break;
    }
    // The messages sent above can run other code that destroys the button, hence the test before
    // notifying.
    if (IsWindow(button)) NotifyParent(button, BN_CLICKED);
}

void ButtonUp(WindowRecord& record, ButtonData& data, LPARAM point)
{
    // A release without a press on this button is no click.
    if (!data.pushed) return;
    // Cleared before Click, so that the parent's handler already sees the button released.
    data.pushed = false;
    if (GetCapture() == record.handle) ReleaseCapture();
    RECT client;
    GetClientRect(record.handle, &client);
    // A button of no size still takes the click at its origin.
    const POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    // PtInRect is false for every point of an empty rectangle, which is why the empty case is
    // tested apart.
    if (PtInRect(&client, at) || (IsRectEmpty(&client) && at == POINT{})) Click(record, data);
}

// Focus notifications go only to parents that asked for them with BS_NOTIFY; BN_CLICKED needs no
// such style.
void FocusChanged(const WindowRecord& record, WORD code)
{
    if ((record.style & BS_NOTIFY) != 0) NotifyParent(record.handle, code);
}

}  // namespace

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    RecordPtr record = FindWindowRecord(window);
    if (!record) return 0;
    ButtonData& data = EnsureControlData<ButtonData>(*record);
    switch (message) {
    case WM_GETDLGCODE: return DialogCode(*record);
    case BM_GETCHECK: return data.check;
    case BM_SETCHECK: SetCheck(*record, data, wParam); return 0;
    // Check state, pushed and focus occupy separate bits: checked, pushed and focused gives 1 | 4
    // | 8 = 13.
    case BM_GETSTATE: return data.check | (data.pushed ? BST_PUSHED : 0) | (GetFocus() == window ? BST_FOCUS : 0);
    case BM_SETSTATE: data.pushed = wParam != 0; return 0;
    // Replaces the low 16 bits, which belong to the button class, and keeps the general window
    // styles above them.
    case BM_SETSTYLE: record->style = (record->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFFu); return 0;
    case BM_GETIMAGE: return data.image;
    // After the swap lParam holds the previous image, which is the answer the sender expects.
    case BM_SETIMAGE: std::swap(data.image, lParam); return lParam;
    case BM_CLICK:
        if (!IsWindowEnabled(window)) return 0;
        SetFocus(window);
        Click(*record, data);
        return 0;
    case WM_LBUTTONDOWN:
    // The second press of a double click arrives as this message instead of WM_LBUTTONDOWN, so it
    // must also arm the button.
    case WM_LBUTTONDBLCLK:
        SetFocus(window);
        // With the capture, the release reaches this window even outside its area, and ButtonUp
        // can drop the press.
        SetCapture(window);
        data.pushed = true;
        if (message == WM_LBUTTONDBLCLK && (DialogCode(*record) & DLGC_RADIOBUTTON) != 0) NotifyParent(window, BN_DBLCLK);
        return 0;
    case WM_LBUTTONUP: ButtonUp(*record, data, lParam); return 0;
    case WM_KEYDOWN:
        // Space clicks on key down, without passing through pushed; other keys get the default
        // handling.
        if (wParam != VK_SPACE) return DefWindowProc(window, message, wParam, lParam);
        Click(*record, data);
        return 0;
    case WM_SETFOCUS: FocusChanged(*record, BN_SETFOCUS); return 0;
    case WM_KILLFOCUS: FocusChanged(*record, BN_KILLFOCUS); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace platform::ui
