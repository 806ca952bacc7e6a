// Groups of dialog controls: a control with WS_GROUP starts a group that runs to the control
// before the next one with WS_GROUP.
#pragma once

#include <vector>

#include "platform/ui/win_types.h"

namespace platform::ui {

// The controls of control's group, in order; empty for a dead handle.
std::vector<HWND> GroupOf(HWND control);
// The group that starts at first and its followers, whether or not first has WS_GROUP.
std::vector<HWND> GroupFrom(HWND first);
bool IsRadioButton(HWND control);
bool IsAutoRadioButton(HWND control);
// A control the keyboard can reach: visible and enabled.
bool IsReachable(HWND control);

}  // namespace platform::ui
