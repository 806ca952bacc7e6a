#include "modules/steeljp/dialogs/lbldlg_lat_buck_len_dlg.h"

#include "modules/steeljp/dialogs/dialog_profiles.h"
#include "modules/steeljp/dialogs/struct_working_copy.h"

namespace codeui {

LBLDLG_LatBuckLenDlg::LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, steeljp::MembDefRecord* record,
                                           codefw::ModuleContext* context)
    : OnStruct(record, steeljp::kFlangeLengthProfile, ownerId, parent, flange, steeljp::WorkingCopyOf(record), context)
{
}

}  // namespace codeui
