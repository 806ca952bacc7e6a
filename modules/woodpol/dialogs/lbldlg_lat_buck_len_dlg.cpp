/*
 * Sets up the framework's flange-length dialog with woodpol's profile; the constructor only
 * forwards its arguments, and the base class does the rest.
 */
#include "modules/woodpol/dialogs/lbldlg_lat_buck_len_dlg.h"

#include "modules/woodpol/dialogs/pn_parameter_dialogs.h"

namespace woodpol {

LBLDLG_LatBuckLenDlg::LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                                           codefw::ModuleContext* context)
    : StructFlangeLengthDlg(kPnFlangeLengthProfile, ownerId, parent, flange, record, context)
{
}

}  // namespace woodpol
