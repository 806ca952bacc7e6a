// The internal-points case of the lateral-buckling length dialog: the dialog closes and the
// host's points editor edits the flange's point list.
#include "common/codefw/int_points_edit_call.h"
#include "common/codeui/flange_length_dlg.h"

namespace codeui {
namespace {

constexpr int kUpperFlangeList = 2;  // the editor's list kinds of the flanges
constexpr int kLowerFlangeList = 3;

}  // namespace

int FlangeLengthDlg::OnSelectLengthType()
{
    codefw::IntPointsEditCall call;
    call.Setup(ownerId_, flange_ == 0 ? kUpperFlangeList : kLowerFlangeList, working_.get(), moduleContext_);
    int closed = 0;
    if (ChoosesPoints(selection_)) {
        UpdateData(TRUE);
        TransferData(1);
        EndDialog(IDOK);
        closed = 1;
        closed_ = true;
        call.Run();
        CopyToCaller();
    } else {
        ClearFlangePoints();
    }
    call.Release();
    return closed;
}

}  // namespace codeui
