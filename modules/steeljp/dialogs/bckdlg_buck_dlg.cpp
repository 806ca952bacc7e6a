/*
 * Binds the framework's buckling dialog to steeljp's profile and struct; the constructor hands its
 * arguments on and adds no behaviour.
 */
#include "modules/steeljp/dialogs/bckdlg_buck_dlg.h"

#include "modules/steeljp/dialogs/dialog_profiles.h"

namespace codeui {

BCKDLG_BuckDlg::BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, steeljp::MembDefRecord* record,
                               codefw::ModuleContext* context)
    : StructBucklingDlg(steeljp::kBucklingProfile, ownerId, parent, axis, record, context)
{
}

}  // namespace codeui
