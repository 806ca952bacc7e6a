#include "modules/steeljp/results/resdlg_ultimate_dlg.h"

#include "common/codefw/picture_coefficients.h"
#include "common/codefw/results/result_picture.h"
#include "modules/steeljp/tables/picture_kind.h"

namespace steeljp {
namespace {

using codefw::ResultPicture;
using codefw::ShowResultPicture;

constexpr int kBuckYControl = 1005;
constexpr int kLatBuckControl = 1006;
constexpr int kBuckZControl = 1007;
constexpr int kLoadTypeControl = 1294;

// A stored choice of the no-choice index or more shows the no-choice picture.
ResultPicture ChoiceOrNone(int kind, int choice)
{
    if (choice >= codefw::kNoChoiceIndex) return {kPictureNoChoice, 0};
    return {kind, choice};
}

void EnableItem(CWnd& dialog, int id, BOOL enable)
{
    if (CWnd* item = dialog.GetDlgItem(id)) item->EnableWindow(enable);
}

void ShowItem(CWnd& dialog, int id, int command)
{
    if (CWnd* item = dialog.GetDlgItem(id)) item->ShowWindow(command);
}

}  // namespace

BOOL RESDLG_UltimateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowBucklingPictures();
    ShowLateralBucklingPictures();
    UpdateData(FALSE);
    return TRUE;
}

// The pictures only show the state; the buckling pictures take no clicks.
void RESDLG_UltimateDlg::ShowBucklingPictures()
{
    SHORT type = 0;
    Lines().GetBuckTypeY(type);
    if (ShowResultPicture(buckY_, *this, kBuckYControl, ChoiceOrNone(kPictureBuckling, type), 1))
        EnableItem(*this, kBuckYControl, FALSE);
    Lines().GetBuckTypeZ(type);
    if (ShowResultPicture(buckZ_, *this, kBuckZControl, ChoiceOrNone(kPictureBuckling, type), 0))
        EnableItem(*this, kBuckZControl, FALSE);
}

// The lateral-buckling picture stays enabled; the load type shows only when lateral buckling
// was checked.
void RESDLG_UltimateDlg::ShowLateralBucklingPictures()
{
    SHORT off = 1;
    Lines().IsLatBuckOff(off);
    ShowResultPicture(latBuck_, *this, kLatBuckControl, {kPictureLatBuckType, off}, 1);
    if (off != 0) {
        ShowItem(*this, kLoadTypeControl, SW_HIDE);
        return;
    }
    const codefw::ResultPicture loadType{kPictureLoadType, Lines().GetMembDef().loadType};
    if (ShowResultPicture(loadType_, *this, kLoadTypeControl, loadType, 1)) {
        ShowItem(*this, kLoadTypeControl, SW_SHOWNORMAL);
        EnableItem(*this, kLoadTypeControl, FALSE);
    }
}

}  // namespace steeljp
