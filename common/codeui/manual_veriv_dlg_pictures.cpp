// The picture controls of the manual verification: the record's choices the module's profile
// names, each opening its parameter dialog on the record when clicked.
#include "common/codefw/picture_coefficients.h"
#include "common/codeui/manual_veriv_dlg.h"
#include "common/moduleui/choice_picture.h"

namespace codeui {

void ManualVerivDlg::AttachPictures()
{
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const VerifPicture& p = profile_.pictures[i];
        if (p.field == nullptr) continue;
        const SHORT choice = *p.field(*record_);
        moduleui::AttachChoicePicture(pictures_[i], *this, p.id, p.kind, choice);
        if (!profile_.showsNoChoice && choice >= codefw::kNoChoiceIndex && pictures_[i].m_hWnd)
            pictures_[i].SetBitmaps({});
    }
}

// A module that shows no picture for no choice leaves the control empty.
void ManualVerivDlg::RefreshPicture(int controlId)
{
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const VerifPicture& p = profile_.pictures[i];
        moduleui::MIcm& control = pictures_[i];
        if (p.id != controlId || p.field == nullptr || !control.m_hWnd) continue;
        const SHORT choice = *p.field(*record_);
        if (!profile_.showsNoChoice && choice >= codefw::kNoChoiceIndex) control.SetBitmaps({});
        else moduleui::ShowChoicePicture(control, p.kind, choice);
    }
}

// A parameter dialog answers nonzero whenever it was shown, accepted or not.
LRESULT ManualVerivDlg::OnPictureSelected(int controlId)
{
    if (RunPictureDialog(controlId) != 0) RefreshPicture(controlId);
    return 0;
}

}  // namespace codeui
