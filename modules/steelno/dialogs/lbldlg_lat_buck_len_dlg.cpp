/*
 * Ties the shared flange-length dialog to steelno's kFlangeLengthProfile; the constructor only
 * forwards its arguments, and StructFlangeLengthDlg supplies the behaviour.
 */
#include "modules/steelno/dialogs/lbldlg_lat_buck_len_dlg.h"

#include "modules/steelno/dialogs/parameter_dialogs.h"

namespace steelno {

LBLDLG_LatBuckLenDlg::LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, MembDefRecord* record,
                                           codefw::ModuleContext* context)
    : StructFlangeLengthDlg(kFlangeLengthProfile, ownerId, parent, flange, record, context)
{
}

}  // namespace steelno
