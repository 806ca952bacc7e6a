// The test driver plays the user on a dialog: it types, clicks, checks, selects and presses
// keys as input would arrive (focus first, then the control's own reaction and notifications),
// pumps the queue after every action, and reads what the controls show. Every action answers
// false, and does nothing, on a dead, hidden or disabled control (or one inside a hidden or
// disabled window), or on a control of the wrong kind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/cwnd.h"

namespace platform::ui::driver {

struct ControlInfo {
    HWND window;
    int id = 0;
    std::string className;
    std::string text;
    DWORD style = 0;
    bool enabled = false;
    bool visible = false;
};

// Actions
// Focus, then the whole text replaced (EN_UPDATE and EN_CHANGE to the parent). A read-only
// edit refuses; ES_NUMBER refuses anything but digits.
bool Type(HWND edit, std::string_view text);
// Clicks a check box until it shows state (an auto box) or once (a box the dialog checks).
bool SetCheck(HWND button, int state);
// Mouse click on a button: focus, then its own reaction and BN_CLICKED.
bool Press(HWND button);
bool ClickRadio(HWND radio);
// Selects entry index (CB_SETCURSEL) and sends CBN_SELCHANGE as a user's choice does.
bool SelectComboEntry(HWND combo, int index);
bool SelectComboText(HWND combo, std::string_view text);
// TCN_SELCHANGING (which can refuse), the selection, then TCN_SELCHANGE.
bool SelectTab(HWND tab, int index);
// A spin button step up (steps > 0) or down, as an arrow click; updates the buddy.
bool Spin(HWND spin, int steps);
// Left-button down and up at (x, y) in the control's client coordinates.
bool ClickAt(HWND window, int x, int y);
// Down, up, double click, up: the sequence a double click sends.
bool DoubleClickAt(HWND window, int x, int y);
bool MoveMouse(HWND window, int x, int y);
// WM_KEYDOWN then WM_KEYUP to the focus window, through the dialog's keyboard interface
// (WM_GETDLGCODE decides whether the control or the dialog gets it).
bool SendKey(UINT virtualKey, bool shift = false, int repeat = 1);
bool Focus(HWND window);

// Readings
std::string Text(HWND window);
bool Enabled(HWND window);
bool Visible(HWND window);
int CheckState(HWND button);
int ComboSelection(HWND combo);
int ComboCount(HWND combo);
std::string ComboEntry(HWND combo, int index);
std::string Caption(HWND dialog);
HICON WindowIcon(HWND window, bool big = true);
// Every control of the dialog in tab order (the dialog's children in creation order).
std::vector<ControlInfo> ListControls(HWND dialog);
// One line a control: id, class, text, and flags for hidden or disabled.
std::string DescribeControls(HWND dialog);

// The same by control id, on one dialog.
class DialogDriver {
public:
    explicit DialogDriver(HWND dialog) : dialog_(dialog) {}
    // The dialog's window as it is now: make the driver after the window exists.
    explicit DialogDriver(const CWnd& dialog) : dialog_(dialog.m_hWnd) {}

    HWND Dialog() const { return dialog_; }
    HWND Item(int id) const;
    bool Has(int id) const { return static_cast<bool>(Item(id)); }

    bool Type(int id, std::string_view text) const { return driver::Type(Item(id), text); }
    bool SetCheck(int id, int state) const { return driver::SetCheck(Item(id), state); }
    bool Press(int id) const { return driver::Press(Item(id)); }
    bool ClickRadio(int id) const { return driver::ClickRadio(Item(id)); }
    bool SelectComboEntry(int id, int index) const { return driver::SelectComboEntry(Item(id), index); }
    bool SelectTab(int id, int index) const { return driver::SelectTab(Item(id), index); }
    bool Spin(int id, int steps) const { return driver::Spin(Item(id), steps); }
    bool ClickAt(int id, int x, int y) const { return driver::ClickAt(Item(id), x, y); }
    bool DoubleClickAt(int id, int x, int y) const { return driver::DoubleClickAt(Item(id), x, y); }
    bool Focus(int id) const { return driver::Focus(Item(id)); }
    bool Ok() const { return Press(IDOK); }
    bool Cancel() const { return Press(IDCANCEL); }

    std::string Text(int id) const { return driver::Text(Item(id)); }
    bool Enabled(int id) const { return driver::Enabled(Item(id)); }
    bool Visible(int id) const { return driver::Visible(Item(id)); }
    int CheckState(int id) const { return driver::CheckState(Item(id)); }
    int ComboSelection(int id) const { return driver::ComboSelection(Item(id)); }
    std::string Caption() const { return driver::Caption(dialog_); }
    std::vector<ControlInfo> Controls() const { return ListControls(dialog_); }

private:
    HWND dialog_;
};

}  // namespace platform::ui::driver
