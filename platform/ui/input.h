// Input messages as a message loop handles them: PreTranslateMessage of every window object
// from the target up to its top-level window, then the dialog keyboard interface of a dialog
// without a window object, then the target itself.
#pragma once

#include "platform/ui/win_types.h"

namespace platform::ui {

bool IsInputMessage(UINT message);
void DeliverInput(MSG message);
// The state GetKeyState answers.
void SetKeyDown(int virtualKey, bool down);

}  // namespace platform::ui
