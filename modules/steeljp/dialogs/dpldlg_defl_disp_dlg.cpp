#include "modules/steeljp/dialogs/dpldlg_defl_disp_dlg.h"

#include "modules/steeljp/dialogs/dialog_profiles.h"
#include "modules/steeljp/dialogs/struct_working_copy.h"

namespace codeui {

// Without a record the dialog edits nothing.
DPLDLG_DeflDispDlg::DPLDLG_DeflDispDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context)
    : OnStruct(record, steeljp::kDeflectionProfile, parent, record ? steeljp::WorkingCopyOf(record) : nullptr, context)
{
}

}  // namespace codeui
