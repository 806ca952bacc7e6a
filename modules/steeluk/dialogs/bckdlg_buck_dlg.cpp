/*
 * Ties the framework's struct buckling dialog to steeluk's kBucklingProfile; the constructor only
 * forwards its arguments and adds no state.
 */
#include "modules/steeluk/dialogs/bckdlg_buck_dlg.h"

#include "modules/steeluk/dialogs/buckling_dialogs.h"

namespace steeluk {

BCKDLG_BuckDlg::BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record,
                               codefw::ModuleContext* context)
    : StructBucklingDlg(kBucklingProfile, ownerId, parent, axis, record, context)
{
}

}  // namespace steeluk
