// The test driver's actions: input as a user gives it, then a pump.
#include "platform/ui/test_driver.h"

#include <algorithm>

#include "platform/ui/input.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/window_classes.h"
#include "platform/ui/window_table.h"

namespace platform::ui::driver {
namespace {

std::string ClassOf(HWND window)
{
    char name[256] = {};
    GetClassName(window, name, sizeof name);
    return name;
}

// A user can reach the window: alive, visible, and it and its parents enabled.
bool Reachable(HWND window)
{
    if (!IsWindow(window) || !IsWindowVisible(window)) return false;
    // A disabled dialog takes no input for its children either, so the enabled state is tested on
    // the window and on each parent above it.
    for (HWND at = window; at; at = GetAncestor(at, GA_PARENT)) {
        if (!IsWindowEnabled(at)) return false;
    }
    return true;
}

bool ReachableOf(HWND window, const char* className) { return Reachable(window) && SameClassName(ClassOf(window), className); }

// Tests the window for each message, because the one before it, such as the button down of a
// click, may have destroyed it.
void Input(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsWindow(window)) DeliverInput(MSG{window, message, wParam, lParam});
}

// Each coordinate is cut to 16 bits; a negative one survives because GET_X_LPARAM and GET_Y_LPARAM
// read the words as signed.
LPARAM At(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

POINT Centre(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    return POINT{client.right / 2, client.bottom / 2};
}

// Returns true so that an action can end with it once its input is delivered. Code that reports
// something else must save or read its result separately.
bool Finish()
{
    PumpMessages();
    return true;
}

// Changes ASCII letters only; other bytes pass through as they are.
std::string CasedFor(DWORD style, std::string_view text)
{
    std::string cased(text);
    for (char& ch : cased) {
        if ((style & ES_UPPERCASE) != 0 && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if ((style & ES_LOWERCASE) != 0 && ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return cased;
}

bool IsCheckBox(DWORD kind)
{
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

}  // namespace

bool Type(HWND edit, std::string_view text)
{
    if (!ReachableOf(edit, WC_EDIT)) return false;
    const auto style = static_cast<DWORD>(GetWindowLong(edit, GWL_STYLE));
    if ((style & ES_READONLY) != 0) return false;
    // all_of is true for an empty text, so a number edit can still be emptied.
    if ((style & ES_NUMBER) != 0 && !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    SetFocus(edit);
    const std::string typed = CasedFor(style, text);
    // 0 to -1 selects the whole text, which makes the replacement below overwrite it rather than
    // insert into it.
    SendMessage(edit, EM_SETSEL, 0, -1);
    SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed.c_str()));
    return Finish();
}

bool SetCheck(HWND button, int state)
{
    if (!ReachableOf(button, WC_BUTTON)) return false;
    const DWORD kind = static_cast<DWORD>(GetWindowLong(button, GWL_STYLE)) & BS_TYPEMASK;
    if (!IsCheckBox(kind)) return false;
    // The dialog decides what a click does to a box that is not automatic, so it gets one press,
    // and the result tells whether the press was made, not whether state was reached.
    if (kind != BS_AUTOCHECKBOX && kind != BS_AUTO3STATE) return Press(button);
    // An automatic box cycles through two or three states, so two presses reach any state it has.
    // The limit ends the loop for a state it cannot show: asking a two-state box for 2 presses
    // three times and answers false.
    for (int presses = 0; presses < 3 && CheckState(button) != state; ++presses) {
        if (!Press(button)) return false;
    }
    return CheckState(button) == state;
}

bool Press(HWND button)
{
    if (!ReachableOf(button, WC_BUTTON)) return false;
    const POINT centre = Centre(button);
    return ClickAt(button, centre.x, centre.y);
}

bool ClickRadio(HWND radio)
{
    const DWORD kind = static_cast<DWORD>(GetWindowLong(radio, GWL_STYLE)) & BS_TYPEMASK;
    if (!ReachableOf(radio, WC_BUTTON) || (kind != BS_RADIOBUTTON && kind != BS_AUTORADIOBUTTON)) return false;
    return Press(radio);
}

bool SelectComboEntry(HWND combo, int index)
{
    if (!ReachableOf(combo, WC_COMBOBOX) || index < 0 || index >= ComboCount(combo)) return false;
    SetFocus(combo);
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL does not notify the parent by itself. This comes after it, so that the handler
    // reads the new entry.
    NotifyParent(combo, CBN_SELCHANGE);
    return Finish();
}

bool SelectComboText(HWND combo, std::string_view text)
{
    const std::string wanted(text);
    // A start of -1 searches from the top. The string copy supplies the terminator that a
    // string_view need not have. Without a match the focus stays where it is.
    const auto index = static_cast<int>(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(wanted.c_str())));
    return index != CB_ERR && SelectComboEntry(combo, index);
}

bool SelectTab(HWND tab, int index)
{
    if (!ReachableOf(tab, WC_TABCONTROL)) return false;
    const bool selected = UserSelectTab(tab, index);
    // Pumps after a refusal too, since TCN_SELCHANGING may have posted messages.
    Finish();
    return selected;
}

bool Spin(HWND spin, int steps)
{
    if (!ReachableOf(spin, UPDOWN_CLASS)) return false;
    // Sends single steps, so the parent can answer each one, and stops if a handler destroys the
    // control. Zero steps just pump.
    for (int i = 0; i < std::abs(steps) && IsWindow(spin); ++i) SpinUpDown(spin, steps > 0 ? 1 : -1);
    return Finish();
}

bool ClickAt(HWND window, int x, int y)
{
    if (!Reachable(window)) return false;
    Input(window, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    Input(window, WM_LBUTTONUP, 0, At(x, y));
    return Finish();
}

bool DoubleClickAt(HWND window, int x, int y)
{
    if (!Reachable(window)) return false;
    Input(window, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    Input(window, WM_LBUTTONUP, 0, At(x, y));
    Input(window, WM_LBUTTONDBLCLK, MK_LBUTTON, At(x, y));
    Input(window, WM_LBUTTONUP, 0, At(x, y));
    return Finish();
}

bool MoveMouse(HWND window, int x, int y)
{
    if (!Reachable(window)) return false;
    Input(window, WM_MOUSEMOVE, 0, At(x, y));
    return Finish();
}

bool SendKey(UINT virtualKey, bool shift, int repeat)
{
    const HWND target = GetFocus();
    if (!Reachable(target) || repeat < 1) return false;
    // Shift is held for this key alone and let go before the pump.
    SetKeyDown(static_cast<int>(VK_SHIFT), shift);
    // The repeat count has the low 16 bits of lParam, hence the cap.
    Input(target, WM_KEYDOWN, virtualKey, static_cast<LPARAM>(std::min(repeat, 0xFFFF)));
    // The key down may have moved the focus, as Tab does, so the release goes to the window that
    // has it now.
    Input(GetFocus(), WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u));
    SetKeyDown(static_cast<int>(VK_SHIFT), false);
    return Finish();
}

bool Focus(HWND window)
{
    if (!Reachable(window)) return false;
    SetFocus(window);
    Finish();
    // Read after the pump, so a handler that passes the focus on makes this false.
    return GetFocus() == window;
}

}  // namespace platform::ui::driver
