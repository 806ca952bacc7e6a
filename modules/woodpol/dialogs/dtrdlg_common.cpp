/*
 * Passes a page's template, check box and picture numbers on to the shared page, adding the
 * context's language and the framework's dialog policy.
 */
#include "modules/woodpol/dialogs/dtrdlg_common.h"

#include "common/codeui/framework_dialog_policy.h"

namespace woodpol {

DTRDLG_Common::DTRDLG_Common(int templateId, const codefw::ModuleContext* context, CWnd* parent, int checkId,
                             int pictureId, int bitmapId)
    : DetailCheckPage(templateId, parent, codeui::LanguageOf(context), codeui::FrameworkDialogPolicy(), checkId,
                      pictureId, bitmapId)
{
}

}  // namespace woodpol
