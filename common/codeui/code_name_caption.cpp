/*
 * Adds the code name to whatever caption the window has; a second call on the same window adds it
 * again.
 */
#include "common/codeui/code_name_caption.h"

#include "common/codeui/module_ui_identity.h"

namespace codeui {

void AppendCodeNameToCaption(CWnd& dialog)
{
    CString caption;
    dialog.GetWindowText(caption);
    caption += " - ";
    caption += GetCodeName();
    dialog.SetWindowText(caption);
}

}  // namespace codeui
