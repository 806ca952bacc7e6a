#include "modules/steeljp/dialogs/bckdlg_buck_dlg.h"

#include "modules/steeljp/dialogs/dialog_profiles.h"
#include "modules/steeljp/dialogs/struct_working_copy.h"

namespace codeui {

BCKDLG_BuckDlg::BCKDLG_BuckDlg(int ownerId, CWnd* parent, SHORT axis, steeljp::MembDefRecord* record,
                               codefw::ModuleContext* context)
    : OnStruct(record, steeljp::kBucklingProfile, ownerId, parent, axis, steeljp::WorkingCopyOf(record), context)
{
}

const steeljp::MembDefRecord& BCKDLG_BuckDlg::WorkingRecord() const
{
    return codefw::RecordAs<steeljp::MembDefRecord>(Working());
}

}  // namespace codeui
