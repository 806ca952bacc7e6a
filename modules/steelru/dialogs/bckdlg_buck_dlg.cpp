/*
 * Binds the framework's buckling dialog to steelru's buckling profile; the constructor only passes
 * its arguments on, everything else being inherited.
 */
#include "modules/steelru/dialogs/bckdlg_buck_dlg.h"

#include "modules/steelru/dialogs/parameter_dialogs.h"

namespace steelru {

BCKDLG_BuckDlg::BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record,
                               codefw::ModuleContext* context)
    : StructBucklingDlg(kBucklingProfile, ownerId, parent, axis, record, context)
{
}

}  // namespace steelru
