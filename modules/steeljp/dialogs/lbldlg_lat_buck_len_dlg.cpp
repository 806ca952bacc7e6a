/*
 * Binds the framework's flange-length dialog to steeljp's profile and struct; the constructor
 * hands its arguments on and adds no behaviour.
 */
#include "modules/steeljp/dialogs/lbldlg_lat_buck_len_dlg.h"

#include "modules/steeljp/dialogs/dialog_profiles.h"

namespace codeui {

LBLDLG_LatBuckLenDlg::LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, steeljp::MembDefRecord* record,
                                           codefw::ModuleContext* context)
    : StructFlangeLengthDlg(steeljp::kFlangeLengthProfile, ownerId, parent, flange, record, context)
{
}

}  // namespace codeui
