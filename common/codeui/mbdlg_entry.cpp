/*
 * Answers a request to open the member definition dialog with false.
 */
#include "common/codeui/framework_dialogs.h"

namespace codeui {

bool OpenMemberDefinitionDialog(LONG, HWND, const codefw::MembDefRecord&, codefw::ModuleContext&) { return false; }

}  // namespace codeui
