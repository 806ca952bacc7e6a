// The pages of woodpol's detailed-check dialog: the shared detailed-checks page with framework
// A's dialog policy and the language library of the results' module context. A page's values
// that are no finite number are refused and the page keeps its copy.
#pragma once

#include "common/codefw/module_context.h"
#include "common/moduleui/detail_check_page.h"

namespace woodpol {

class DTRDLG_Common : public moduleui::DetailCheckPage {
public:
    DTRDLG_Common(int templateId, const codefw::ModuleContext* context, CWnd* parent, int checkId, int pictureId,
                  int bitmapId);
};

}  // namespace woodpol
