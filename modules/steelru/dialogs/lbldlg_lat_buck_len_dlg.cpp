/*
 * Binds the framework's flange-length dialog to steelru's profile; the constructor passes on the
 * flange, record and context, adding no behaviour.
 */
#include "modules/steelru/dialogs/lbldlg_lat_buck_len_dlg.h"

#include "modules/steelru/dialogs/parameter_dialogs.h"

namespace steelru {

LBLDLG_LatBuckLenDlg::LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                                           codefw::ModuleContext* context)
    : StructFlangeLengthDlg(kFlangeLengthProfile, ownerId, parent, flange, record, context)
{
}

}  // namespace steelru
