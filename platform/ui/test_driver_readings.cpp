// The test driver's readings of what the controls show.
#include <string>

#include "platform/ui/test_driver.h"

namespace platform::ui::driver {

std::string Text(HWND window)
{
    const int length = GetWindowTextLength(window);
    if (length <= 0) return {};
    // One byte more than the length, for the terminator GetWindowText writes. The text is then cut
    // to the count it reports: "OK" needs a buffer of 3 and ends with size 2.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), length + 1)));
    return text;
}

bool Enabled(HWND window) { return IsWindow(window) && IsWindowEnabled(window); }
bool Visible(HWND window) { return IsWindowVisible(window) != FALSE; }
int CheckState(HWND button) { return static_cast<int>(SendMessage(button, BM_GETCHECK, 0, 0)); }
// The window is tested first because 0 is a valid entry index and could not tell a missing combo
// box from a first entry.
int ComboSelection(HWND combo) { return IsWindow(combo) ? static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0)) : CB_ERR; }
int ComboCount(HWND combo) { return static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0)); }

std::string ComboEntry(HWND combo, int index)
{
    const auto length = static_cast<int>(SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0));
    // CB_ERR is negative, so an index out of range gives an empty string before any buffer is
    // made.
    if (length < 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    // Drops the extra byte that held the terminator.
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string Caption(HWND dialog) { return Text(dialog); }

HICON WindowIcon(HWND window, bool big)
{
    return HICON(static_cast<std::uint32_t>(SendMessage(window, WM_GETICON, big ? ICON_BIG : ICON_SMALL, 0)));
}

std::vector<ControlInfo> ListControls(HWND dialog)
{
    std::vector<ControlInfo> controls;
    // Walks the direct children only; controls nested inside a child window are not listed.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[256] = {};
        GetClassName(child, className, sizeof className);
        controls.push_back({child, GetDlgCtrlID(child), className, Text(child),
                            static_cast<DWORD>(GetWindowLong(child, GWL_STYLE)), Enabled(child), Visible(child)});
    }
    return controls;
}

// Flags appear only when they apply: a visible but disabled OK button with id 1 gives 1 Button
// "OK" disabled. Quotes inside the text are not escaped.
std::string DescribeControls(HWND dialog)
{
    std::string lines;
    for (const ControlInfo& control : ListControls(dialog)) {
        lines += std::to_string(control.id) + " " + control.className + " \"" + control.text + "\"";
        if (!control.visible) lines += " hidden";
        if (!control.enabled) lines += " disabled";
        lines += "\n";
    }
    return lines;
}

// An unknown id gives a null handle, which the actions refuse because it is no window.
HWND DialogDriver::Item(int id) const { return GetDlgItem(dialog_, id); }

}  // namespace platform::ui::driver
