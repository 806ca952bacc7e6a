// The one place a message box is shown: recorded, then answered by the scripted user.
#pragma once

#include <string>

#include "platform/ui/win_types.h"

namespace platform::ui {

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type, UINT promptId);
// A message box of the framework: owned by the active window (else the main window), captioned
// with the application name.
int ShowFrameworkMessage(UINT promptId, const std::string& text, UINT type = 0);
// The text of a framework string (AFX_IDP_...); empty for an unknown id.
std::string FrameworkString(UINT promptId);

}  // namespace platform::ui
