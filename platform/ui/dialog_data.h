// What a dialog window keeps besides its controls.
#pragma once

#include "platform/ui/window_record.h"

namespace platform::ui {

struct DialogData : ControlData {
    int defaultId = IDOK;
    bool ended = false;
    INT_PTR result = 0;
    HWND focusControl;  // where the focus goes when the dialog is shown again
};

}  // namespace platform::ui
