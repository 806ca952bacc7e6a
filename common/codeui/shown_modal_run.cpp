#include "common/codeui/shown_modal_run.h"

namespace codeui {

int RunShownModal(CDialog& dialog, int templateId, CWnd* parent, const codefw::ModuleContext* context)
{
    const codefw::DialogTemplate* found = context ? context->DialogTemplateOf(templateId) : nullptr;
    if (!found || !dialog.InitModalIndirect(found, parent)) return 0;
    // -1: no window was made, so nothing was shown.
    return dialog.DoModal() == -1 ? 0 : 1;
}

}  // namespace codeui
