// The msctls_updown32 class: a position in a range, shown in a buddy window as a number when
// the style has UDS_SETBUDDYINT. As on Windows the range starts as 100 (lower) to 0 (upper),
// and the up arrow steps towards the upper end. Numbers are written without thousands
// separators.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/ui/control_messages.h"
#include "platform/ui/window_classes.h"
#include "platform/ui/window_table.h"

namespace platform::ui {
namespace {

// The ends may be in either order, so code that needs the smaller one takes the minimum. A new
// range leaves position alone until the next step or set.
struct UpDownData : ControlData {
    int lower = 100;
    int upper = 0;
    int position = 0;
    int base = 10;
    HWND buddy;
};

// std::clamp needs its low bound first, hence the min and max. In the initial range 150 becomes
// 100 and -5 becomes 0.
int Clamp(const UpDownData& data, int value)
{
    return std::clamp(value, std::min(data.lower, data.upper), std::max(data.lower, data.upper));
}

// Takes a long long so that a typed number too big for int is rejected before it is narrowed.
bool InRange(const UpDownData& data, long long value)
{
    return value >= std::min(data.lower, data.upper) && value <= std::max(data.lower, data.upper);
}

void ShowInBuddy(const WindowRecord& record, const UpDownData& data)
{
    if ((record.style & UDS_SETBUDDYINT) == 0 || !IsWindow(data.buddy)) return;
    char text[32];
    if (data.base == 16) {
        // Pads to at least four hex digits: 255 shows as 0x00FF.
        std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(data.position));
    } else {
        std::snprintf(text, sizeof text, "%d", data.position);
    }
    SetWindowText(data.buddy, text);
}

// Reads the buddy's number into the position; false when it is no number in the range.
bool ReadBuddy(const WindowRecord& record, UpDownData& data)
{
    // With no buddy to read, the stored position stands and counts as valid.
    if ((record.style & UDS_SETBUDDYINT) == 0 || !IsWindow(data.buddy)) return true;
    char text[64] = {};
    GetWindowText(data.buddy, text, sizeof text);
    char* end = nullptr;
    // Base 16 accepts the 0x prefix that ShowInBuddy writes.
    const long long value = std::strtoll(text, &end, data.base == 16 ? 16 : 10);
    while (end != nullptr && *end == ' ') ++end;
    // The whole text must be used up: "12 " reads as 12, while "12a" or an empty text fails and
    // leaves the position as it was.
    if (end == text || end == nullptr || *end != '\0' || !InRange(data, value)) return false;
    data.position = static_cast<int>(value);
    return true;
}

// Shows the clamped value, not the requested one, and returns the position from before, which
// UDM_SETPOS answers with.
LRESULT SetPosition(const WindowRecord& record, UpDownData& data, int position)
{
    const int previous = data.position;
    data.position = Clamp(data, position);
    ShowInBuddy(record, data);
    return previous;
}

HWND AutoBuddy(const WindowRecord& record)
{
    return (record.style & UDS_AUTOBUDDY) != 0 ? GetWindow(record.handle, GW_HWNDPREV) : HWND();
}

// One arrow click: UDN_DELTAPOS (the parent may refuse), the new position, then the scroll
// notification.
void Step(const WindowRecord& record, UpDownData& data, int steps)
{
    // Picks up a number typed since the last step, so the step starts from what the user sees. If
    // it cannot be read, the last good position is used.
    ReadBuddy(record, data);
    // Turns "up" into a sign. In the initial range, 100 to 0, it is -1, so one step up from 5 goes
    // to 4.
    const int direction = data.upper >= data.lower ? 1 : -1;
    NMUPDOWN change;
    change.hdr.code = UDN_DELTAPOS;
    change.iPos = data.position;
    change.iDelta = steps * direction;
    if (NotifyParent(record.handle, change.hdr) != 0) return;
    // Uses iDelta as the parent left it, so a handler can change the size of the step; a change to
    // iPos has no effect.
    int target = data.position + change.iDelta;
    // Passing one end lands on the other: in 0 to 10, a step up from 10 makes 11 and becomes 0.
    // Without UDS_WRAP, SetPosition clamps it back to 10.
    if ((record.style & UDS_WRAP) != 0 && !InRange(data, target)) {
        target = change.iDelta > 0 ? std::min(data.lower, data.upper) : std::max(data.lower, data.upper);
    }
    SetPosition(record, data, target);
    const UINT scroll = (record.style & UDS_HORZ) != 0 ? WM_HSCROLL : WM_VSCROLL;
    const HWND parent = GetParent(record.handle);
    // Sent after the position is stored, so a handler can ask the control for it. The message
    // itself has room for the low 16 bits only.
    SendMessage(parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(data.position)), ToParam(record.handle));
    SendMessage(parent, scroll, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(data.position)), ToParam(record.handle));
}

LRESULT SpinMessage(WindowRecord& record, UpDownData& data, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case UDM_SETRANGE:
        // The cast to SHORT restores the sign, so a word of 0xFFFF means -1.
        data.upper = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        data.lower = static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        return 0;
    case UDM_GETRANGE: return MAKELRESULT(static_cast<WORD>(data.upper), static_cast<WORD>(data.lower));
    case UDM_SETRANGE32: data.lower = static_cast<int>(wParam), data.upper = static_cast<int>(lParam); return 0;
    case UDM_GETRANGE32:
        if (wParam != 0) *reinterpret_cast<int*>(wParam) = data.lower;
        if (lParam != 0) *reinterpret_cast<int*>(lParam) = data.upper;
        return 0;
    case UDM_SETPOS: return SetPosition(record, data, static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))));
    case UDM_SETPOS32: return SetPosition(record, data, static_cast<int>(lParam));
    case UDM_GETPOS: {
        const bool valid = ReadBuddy(record, data);
        // A high word of 1 tells the caller that the buddy held no valid number and the position
        // is the last good one.
        return MAKELRESULT(static_cast<WORD>(data.position), valid ? 0 : 1);
    }
    case UDM_GETPOS32: {
        const bool valid = ReadBuddy(record, data);
        // The flag reports an error, so it is the reverse of valid.
        if (lParam != 0) *reinterpret_cast<BOOL*>(lParam) = valid ? FALSE : TRUE;
        return data.position;
    }
    case UDM_SETBASE: {
        // Other bases are refused with 0 and change nothing.
        if (wParam != 10 && wParam != 16) return 0;
        const int previous = data.base;
        data.base = static_cast<int>(wParam);
        ShowInBuddy(record, data);
        return previous;
    }
    case UDM_GETBASE: return data.base;
    case UDM_SETBUDDY: {
        const HWND previous = data.buddy;
        // The new buddy gets its number at the next change of position or base.
        data.buddy = HwndFromParam(wParam);
        return ToParam(previous);
    }
    case UDM_GETBUDDY: return ToParam(data.buddy);
    default: return 0;
    }
}

}  // namespace

// Spin by steps, as the test driver's arrow clicks do.
void SpinUpDown(HWND window, int steps)
{
    RecordPtr record = FindWindowRecord(window);
    if (!record) return;
    Step(*record, EnsureControlData<UpDownData>(*record), steps);
}

LRESULT UpDownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    RecordPtr record = FindWindowRecord(window);
    if (!record) return 0;
    UpDownData& data = EnsureControlData<UpDownData>(*record);
    if (message >= UDM_SETRANGE && message <= UDM_GETPOS32) return SpinMessage(*record, data, message, wParam, lParam);
    switch (message) {
    // Takes the window just before this one, so with UDS_AUTOBUDDY the buddy must be created
    // first.
    case WM_CREATE: data.buddy = AutoBuddy(*record); return 0;
    case WM_KEYDOWN:
        if ((record->style & UDS_ARROWKEYS) != 0 && (wParam == VK_UP || wParam == VK_DOWN)) {
            // The step counts arrows, not numbers: Up is 1 in either kind of range, because Step
            // applies the direction.
            Step(*record, data, wParam == VK_UP ? 1 : -1);
            return 0;
        }
        return DefWindowProc(window, message, wParam, lParam);
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace platform::ui
