#include "modules/steeljp/dialogs/stffdlg_stiffeners_dlg.h"

#include "modules/steeljp/dialogs/dialog_profiles.h"
#include "modules/steeljp/dialogs/struct_working_copy.h"

namespace codeui {

// Without a record the dialog edits nothing.
STFFDLG_StiffenersDlg::STFFDLG_StiffenersDlg(CWnd* parent, steeljp::MembDefRecord* record,
                                             codefw::ModuleContext* context)
    : OnStruct(record, steeljp::kStiffenersProfile, parent, record ? steeljp::WorkingCopyOf(record) : nullptr, context)
{
}

}  // namespace codeui
