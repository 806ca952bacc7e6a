/*
 * Ties the shared buckling dialog to steelno's kBucklingProfile; the constructor only forwards its
 * arguments, and the behaviour comes from StructBucklingDlg.
 */
#include "modules/steelno/dialogs/bckdlg_buck_dlg.h"

#include "modules/steelno/dialogs/parameter_dialogs.h"

namespace steelno {

BCKDLG_BuckDlg::BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, MembDefRecord* record,
                               codefw::ModuleContext* context)
    : StructBucklingDlg(kBucklingProfile, ownerId, parent, axis, record, context)
{
}

}  // namespace steelno
