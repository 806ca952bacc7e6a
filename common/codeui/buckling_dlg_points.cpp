// The hand-over of the buckling dialog to the host's internal-points editor: the dialog ends
// first, then the editor runs inside the dialog's message handler.
#include "common/codeui/buckling_dlg.h"

#include "common/codefw/int_points_edit_call.h"

namespace codeui {

// The editor edits the working copy, which then goes to the caller whatever the run did.
void BucklingDlg::RunPointsEditor()
{
    codefw::IntPointsEditCall call;
    call.Setup(ownerId_, axis_, working_.get(), moduleContext_);
    EndForTool();
    call.Run();
    CopyToCaller();
    call.Release();
}

}  // namespace codeui
