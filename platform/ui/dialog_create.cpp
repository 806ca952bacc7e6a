/*
 * Builds a dialog window from a template and gives it its default behaviour. The frame is made
 * hidden, then come the controls and WM_INITDIALOG, and showing is the last step, so a half-built
 * dialog is not displayed. From WM_NCCREATE on, the window's record carries a DialogData, which
 * initialisation, focus handling, the default button messages and EndDialog share. EndDialog only
 * marks and hides the dialog; it does not destroy the window.
 */
#include "platform/ui/dialog_create.h"

#include "platform/ui/control_messages.h"
#include "platform/ui/dialog_api.h"
#include "platform/ui/dialog_data.h"
#include "platform/ui/window_create.h"
#include "platform/ui/window_table.h"

namespace platform::ui {
namespace {

// Dialog base units of the 8-point dialog font: 6 pixels across, 13 down.
constexpr int kBaseX = 6;
constexpr int kBaseY = 13;

// Rounds to the nearest pixel, halves away from zero: 7 units across are 42 / 4 = 10.5, computed
// as (42 + 2) / 4 = 11, and -7 gives -11. The product is taken in long long so that it cannot
// overflow.
int Scale(int value, int numerator, int denominator)
{
    const long long scaled = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / denominator : (scaled - half) / denominator);
}

WindowCreation DialogCreation(const resources::DialogTemplate& dialogTemplate, HWND parent, HINSTANCE instance)
{
    WindowCreation creation;
    creation.className = WC_DIALOG;
    creation.text = dialogTemplate.caption;
    creation.style = dialogTemplate.style & ~WS_VISIBLE;
    creation.rect = DialogUnitsToPixels(dialogTemplate.x, dialogTemplate.y, dialogTemplate.cx, dialogTemplate.cy);
    creation.parent = parent;
    creation.instance = instance;
    return creation;
}

bool CreateControl(const resources::DialogControl& control, HWND dialog, HINSTANCE instance)
{
    WindowCreation creation;
    creation.exStyle = control.exStyle;
    creation.className = control.className;
    creation.text = control.text;
    creation.style = control.style | WS_CHILD;
    creation.rect = DialogUnitsToPixels(control.x, control.y, control.cx, control.cy);
    creation.parent = dialog;
    creation.id = control.id;
    creation.instance = instance;
    creation.placeholderForUnknownClass = true;
    return static_cast<bool>(CreateWindowFrom(creation, nullptr));
}

void Initialise(HWND dialog, bool visible)
{
    const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    const LRESULT setFocus = SendMessage(dialog, WM_INITDIALOG, static_cast<WPARAM>(first.Id()), 0);
    // Fetched only after WM_INITDIALOG, because its handler may destroy the dialog; without data
    // there is nothing left to focus or show.
    auto* data = ControlDataOf<DialogData>(dialog);
    if (data == nullptr) return;
    // A nonzero answer leaves the focus to the dialog. The control is only remembered here, and
    // RestoreFocus uses it when WM_SETFOCUS arrives; after a zero answer focusControl stays as it
    // is.
    if (setFocus != 0 && first) data->focusControl = first;
    // A WM_INITDIALOG handler may already have called EndDialog, and such a dialog must stay
    // hidden.
    if (visible && !data->ended) ShowWindow(dialog, SW_SHOWNORMAL);
}

}  // namespace

RECT DialogUnitsToPixels(int x, int y, int cx, int cy)
{
    const int left = Scale(x, kBaseX, 4);
    const int top = Scale(y, kBaseY, 8);
    // The size is scaled apart from the position, so controls of equal cx get equal widths
    // wherever they stand: x 7 and cx 50 give left 11, width 75 and right 86.
    return RECT{left, top, left + Scale(cx, kBaseX, 4), top + Scale(cy, kBaseY, 8)};
}

HWND CreateDialogFrom(const resources::DialogTemplate& dialogTemplate, HWND parent, CWnd* attach,
                      HINSTANCE instance)
{
    const HWND dialog = CreateWindowFrom(DialogCreation(dialogTemplate, parent, instance), attach);
    if (!dialog) return nullptr;
    for (const resources::DialogControl& control : dialogTemplate.controls) {
        if (!CreateControl(control, dialog, instance)) {
            DestroyWindow(dialog);
            return nullptr;
        }
    }
    Initialise(dialog, (dialogTemplate.style & WS_VISIBLE) != 0);
    // The handle is tested again because the window may have been destroyed during WM_INITDIALOG
    // or the showing.
    return IsWindow(dialog) ? dialog : HWND();
}

}  // namespace platform::ui

using platform::ui::DialogData;

namespace {

void RestoreFocus(HWND dialog, DialogData& data)
{
    HWND target = data.focusControl;
    // The remembered control may have been destroyed or disabled since; the first tab stop then
    // takes its place.
    if (!target || !IsChild(dialog, target) || !IsWindowEnabled(target)) target = GetNextDlgTabItem(dialog, nullptr, FALSE);
    if (target) SetFocus(target);
}

void NextControl(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    // lParam decides how wParam is read: nonzero makes it the handle of the control to focus, zero
    // makes it a direction, where nonzero means the previous tab stop.
    const HWND target = lParam != 0 ? platform::ui::HwndFromParam(wParam)
                                    : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0 ? TRUE : FALSE);
    if (target) SetFocus(target);
}

}  // namespace

namespace platform::ui {

LRESULT DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    RecordPtr record = FindWindowRecord(window);
    if (!record) return 0;
    // This must precede the lookup below, which otherwise finds no DialogData and leaves the
    // message to DefWindowProc.
    if (message == WM_NCCREATE) record->data = std::make_unique<DialogData>();
    auto* data = dynamic_cast<DialogData*>(record->data.get());
    if (data == nullptr) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_CLOSE: {
        const HWND cancel = GetDlgItem(window, IDCANCEL);
        // Closing counts as a click on Cancel and destroys nothing here. The command is sent even
        // when the dialog has no IDCANCEL control.
        return SendMessage(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), ToParam(cancel));
    }
    case DM_GETDEFID: return MAKELRESULT(static_cast<WORD>(data->defaultId), DC_HASDEFID);
    case DM_SETDEFID: data->defaultId = static_cast<int>(wParam); return TRUE;
    case WM_SETFOCUS: RestoreFocus(window, *data); return 0;
    case WM_NEXTDLGCTL: NextControl(window, wParam, lParam); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace platform::ui

HWND CreateDialogIndirect(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND parent)
{
    if (dialogTemplate == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    try {
        return platform::ui::CreateDialogFrom(*dialogTemplate, parent, nullptr, instance);
    } catch (...) {
        // Exceptions stop at this API boundary: whatever was thrown, the caller sees null and this
        // error code.
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

BOOL MapDialogRect(HWND dialog, LPRECT rect)
{
    if (!platform::ui::FindWindowRecord(dialog) || rect == nullptr) return FALSE;
    const RECT topLeft = platform::ui::DialogUnitsToPixels(rect->left, rect->top, 0, 0);
    // Each corner is scaled as a point of its own, so left 1 and right 2 become 2 and 3.
    const RECT bottomRight = platform::ui::DialogUnitsToPixels(rect->right, rect->bottom, 0, 0);
    *rect = RECT{topLeft.left, topLeft.top, bottomRight.left, bottomRight.top};
    return TRUE;
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    auto* data = platform::ui::ControlDataOf<DialogData>(dialog);
    if (data == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The outcome is stored before hiding, so code that runs during the hide already finds the
    // dialog ended.
    data->ended = true;
    data->result = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}
