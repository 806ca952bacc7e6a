// One run of the host's manual-verification dialog for the code service, on the module's
// manual-verification data, owned by a parent window.
#pragma once

#include "common/timberfw/qdsn_interface.h"
#include "platform/ui/win_types.h"

namespace timberfw {

class ManualVerifCall {
public:
    // The parent is the window object attached to the handle; null when none is.
    explicit ManualVerifCall(HWND parent, QDSN_Interface& gateway = TheHostLibraries());

    // The dialog's end code; -1 when dsnq2.dll has no such export. Ex_UnableToLoad when the
    // library cannot be loaded.
    INT Run(DSNQ_ManualDataType* data);

private:
    CWnd* parent_;
    QDSN_Interface& gateway_;
};

}  // namespace timberfw
