// The hand-over of the buckling dialog to the host's adjoining-members tool: the dialog ends
// first, then the tool runs inside the dialog's message handler.
#include "common/codeui/buckling_dlg.h"

#include "common/codefw/adjoin_edit_call.h"

namespace codeui {

// The case is the caller's before the tool starts; the tool writes the axis's buckling data into
// the working copy, which goes to the caller after the run.
void BucklingDlg::RunAdjoinTool()
{
    CopyToCaller();
    if (!HasCaller()) {
        EndForTool();
        return;
    }
    codefw::AdjoinEditCall call;
    call.Setup(parentWindow_, axis_, working_.get());
    EndForTool();
    call.Run();
    call.Release();
    CopyToCaller();
}

}  // namespace codeui
