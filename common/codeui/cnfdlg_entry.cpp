#include "common/codeui/framework_dialogs.h"

namespace codeui {

INT_PTR RunCalcConfigurationDialog(HWND, codefw::CalcConfigRecord&, codefw::ModuleContext&) { return -1; }

}  // namespace codeui
