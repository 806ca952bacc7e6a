#include "common/codeui/shown_modal_run.h"

namespace codeui {

int RunShownModal(CDialog& dialog, int templateId, CWnd* parent, const codefw::ModuleContext* context)
{
    if (context == nullptr || !context->IsLoaded()) return 0;
    const codefw::DialogTemplate* found = nullptr;
    if (context->GetDialogTemplate(templateId, &found) != 0) return 0;
    if (!dialog.InitModalIndirect(found, parent)) return 0;
    // -1: no window was made, so nothing was shown.
    return dialog.DoModal() == -1 ? 0 : 1;
}

}  // namespace codeui
