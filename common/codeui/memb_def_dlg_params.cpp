// The parameter dialogs the member definition dialog opens on its own record, and what it
// shows again when one of them returns. A parameter dialog's run answers nonzero after OK and
// after Cancel alike; 0 only when it could not be shown.
#include "common/codeui/memb_def_dlg.h"

namespace codeui {

// A cancelled buckling dialog changes nothing: the pictures are shown again, the factors stay.
void MembDefDlg::OnBucklingPicture(int axis)
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    FocusOn(axis == 0 ? kBuckPictureY : kBuckPictureZ);
    const int result = RunBucklingDialog(axis);
    if (result == 0) return;
    ShowBucklingPictures(axis, result == IDOK || profile_.factorAfterCancel);
    TransferData(0);
    UpdateData(FALSE);
    UpdateFlangeLabels();
}

void MembDefDlg::OnLoadLevelPicture()
{
    FocusOn(kLoadLevelPicture);
    if (RunLoadLevelDialog() != 0) ShowTypePicture(loadLevel_, profile_.loadLevelKind, *profile_.loadLevel(*record_));
}

void MembDefDlg::OnLoadTypePicture()
{
    if (!profile_.loadType) return;
    FocusOn(kLoadTypePicture);
    if (RunLoadTypeDialog() != 0) ShowTypePicture(loadType_, profile_.loadTypeKind, *profile_.loadType(*record_));
}

// flange 0: upper, 1: lower.
void MembDefDlg::OnFlangeLength(int flange)
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    const int result = RunFlangeLengthDialog(flange);
    if (result == 0) return;
    TransferData(0);
    UpdateData(FALSE);
    UpdateFlangeLabels();
    const bool accepted = result == IDOK || profile_.factorAfterCancel;
    ShowBucklingPicture(1, accepted);
    ShowBucklingPicture(0, accepted);
}

}  // namespace codeui
