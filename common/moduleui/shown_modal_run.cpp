#include "common/moduleui/shown_modal_run.h"

#include "common/moduleui/dialog_template.h"

namespace moduleui {

int RunShownModal(CDialog& dialog, int templateId, CWnd* parent, const modulecore::LanguageLibrary* library)
{
    const modulecore::DialogTemplate* found = TemplateOf(library, templateId);
    if (!found || !dialog.InitModalIndirect(found, parent)) return 0;
    // -1: no window was made, so nothing was shown.
    return dialog.DoModal() == -1 ? 0 : 1;
}

}  // namespace moduleui
