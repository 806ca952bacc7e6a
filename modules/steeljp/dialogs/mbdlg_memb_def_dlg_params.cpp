// The parameter dialogs the member definition dialog opens on its own record, and what it
// shows again when one of them returns. A parameter dialog's run answers nonzero after OK and
// after Cancel alike; 0 only when it could not be shown.
#include "modules/steeljp/dialogs/bckdlg_buck_dlg.h"
#include "modules/steeljp/dialogs/dpldlg_defl_disp_dlg.h"
#include "modules/steeljp/dialogs/extdlg_ext_def_dlg.h"
#include "modules/steeljp/dialogs/lbldlg_lat_buck_len_dlg.h"
#include "modules/steeljp/dialogs/lbtdlg_lat_buck_type_dlg.h"
#include "modules/steeljp/dialogs/lledlg_load_level_dlg.h"
#include "modules/steeljp/dialogs/ltpdlg_load_type_dlg.h"
#include "modules/steeljp/dialogs/mbdlg_memb_def_dlg.h"
#include "modules/steeljp/dialogs/stffdlg_stiffeners_dlg.h"

namespace codeui {
namespace {

// The load types beyond the first apply only without the lateral-buckling type 1.
constexpr SHORT kLatBuckTypeOne = 1;
constexpr SHORT kLastLoadTypeOfTypeOne = 1;

void FocusOn(CWnd& dialog, int controlId)
{
    if (CWnd* control = dialog.GetDlgItem(controlId)) control->SetFocus();
}

}  // namespace

// A cancelled buckling dialog changes nothing: the pictures are shown again, the factors stay.
void MBDLG_MembDefDlg::OnBucklingPicture(int axis)
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    FocusOn(*this, axis == 0 ? kBuckPictureY : kBuckPictureZ);
    BCKDLG_BuckDlg dialog(ownerId_, this, static_cast<SHORT>(axis), &record_, moduleContext_);
    const int result = dialog.Run(1);
    if (result == 0) return;
    ShowBucklingPictures(axis, result == IDOK);
    TransferData(0);
    UpdateData(FALSE);
    UpdateFlangeLabels();
}

// The box follows a type chosen in the dialog, so that OK keeps that choice.
void MBDLG_MembDefDlg::OnLatBuckTypePicture()
{
    FocusOn(*this, kLatBuckPicture);
    LBTDLG_LatBuckTypeDlg dialog(this, &record_, moduleContext_);
    const int result = dialog.Run(1);
    if (result == 0) return;
    ShowTypePicture(latBuck_, kPictureLatBuckType, record_.latBuckType);
    if (record_.latBuckType == kLatBuckTypeOne && record_.loadType > kLastLoadTypeOfTypeOne)
        record_.loadType = kLastLoadTypeOfTypeOne;
    ShowTypePicture(loadType_, kPictureLoadType, record_.loadType);
    if (result != IDOK) return;
    lateralBuckling_ = record_.latBuckType != 0 ? BST_CHECKED : BST_UNCHECKED;
    CheckDlgButton(kLateralBucklingCheck, static_cast<UINT>(lateralBuckling_));
}

void MBDLG_MembDefDlg::OnLoadLevelPicture()
{
    FocusOn(*this, kLoadLevelPicture);
    LLEDLG_LoadLevelDlg dialog(this, &record_, moduleContext_);
    if (dialog.RunModal() != 0) ShowTypePicture(loadLevel_, kPictureLoadLevel, record_.loadLevel);
}

void MBDLG_MembDefDlg::OnLoadTypePicture()
{
    FocusOn(*this, kLoadTypePicture);
    LTPDLG_LoadTypeDlg dialog(this, &record_, moduleContext_);
    if (dialog.RunModal() != 0) ShowTypePicture(loadType_, kPictureLoadType, record_.loadType);
}

// flange 0: upper, 1: lower.
void MBDLG_MembDefDlg::OnFlangeLength(int flange)
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    LBLDLG_LatBuckLenDlg dialog(ownerId_, this, flange, &record_, moduleContext_);
    const int result = dialog.Run(1);
    if (result == 0) return;
    TransferData(0);
    UpdateData(FALSE);
    UpdateFlangeLabels();
    const bool accepted = result == IDOK;
    ShowBucklingPicture(record_.buckTypeZ, record_.buckFactorZ, buckZ_, accepted);
    ShowBucklingPicture(record_.buckTypeY, record_.buckFactorY, buckY_, accepted);
}

void MBDLG_MembDefDlg::OnExtendedDefinition()
{
    EXTDLG_ExtDefDlg dialog(this, &record_, moduleContext_);
    dialog.Run(1);
}

void MBDLG_MembDefDlg::OnStiffeners()
{
    STFFDLG_StiffenersDlg dialog(this, &record_, moduleContext_);
    dialog.RunModal();
}

void MBDLG_MembDefDlg::OnDeflectionLimits()
{
    DPLDLG_DeflDispDlg dialog(this, &record_, moduleContext_);
    dialog.Run(1);
}

}  // namespace codeui
