/*
 * Appends to whatever caption the window has at the time, so every further call adds the suffix
 * again.
 */
#include "common/moduleui/code_name_caption.h"

#include "common/moduleui/module_ui_identity.h"

namespace moduleui {

void AppendCodeNameToCaption(CWnd& dialog)
{
    CString caption;
    dialog.GetWindowText(caption);
    caption += " - ";
    caption += GetCodeName();
    dialog.SetWindowText(caption);
}

}  // namespace moduleui
