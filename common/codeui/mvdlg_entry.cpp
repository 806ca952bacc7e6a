/*
 * Shows no dialog: the run ignores its arguments and answers -1 at once.
 */
#include "common/codeui/framework_dialogs.h"

namespace codeui {

INT_PTR RunManualVerificationDialog(HWND, codefw::ModuleContext&, IUnknown*) { return -1; }

}  // namespace codeui
