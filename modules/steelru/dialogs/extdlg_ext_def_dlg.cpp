/*
 * Edits four factors, the pipe switch and two moment pictures over the caller's record. The base
 * class gets the edit controls and the matching fields and moves the values between them. The
 * pictures bypass that exchange: a click runs the choice dialog on the record directly, then the
 * picture and the controls are brought up to date.
 */
#include "modules/steelru/dialogs/extdlg_ext_def_dlg.h"

#include "common/moduleui/choice_picture.h"
#include "modules/steelru/dialogs/parameter_dialogs.h"
#include "modules/steelru/tables/picture_kind.h"

namespace steelru {
namespace {

// Must keep the order of FactorFields, so that 1189 goes with gammaM0 and 1260 with ShearAlfa.
constexpr int kFactorEdits[] = {1189, 1190, 1259, 1260};  // gammaM0, gammaM1, Anetto, ShearAlfa

}  // namespace

EXTDLG_ExtDefDlg::EXTDLG_ExtDefDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
    : FactorSwitchDlg(kTemplateId, parent, context, kFactorEdits, kPipeCheck),
      record_(record),
      context_(context)
{
}

std::vector<double*> EXTDLG_ExtDefDlg::FactorFields()
{
    return {&record_->gammaM0, &record_->gammaM1, &record_->Anetto, &record_->ShearAlfa};
}

void EXTDLG_ExtDefDlg::AttachPictures()
{
    SetupPicture(kMomentPictureY, kPictureLatBuckParams, record_->CoeffNoY, momentY_);
    SetupPicture(kMomentPictureZ, kPictureLatBuckParams, record_->CoeffNoZ, momentZ_);
}

void EXTDLG_ExtDefDlg::SetupPicture(int controlId, int kind, SHORT value, moduleui::MIcm& control)
{
    if (GetDlgItem(controlId) == nullptr) return;
    moduleui::AttachChoicePicture(control, *this, controlId, kind, value);
}

// The choice writes the record at once; the factors typed before are reloaded from it.
LRESULT EXTDLG_ExtDefDlg::OnPictureClicked(WPARAM wParam)
{
    const int controlId = static_cast<int>(LOWORD(wParam));
    if (record_ == nullptr || (controlId != kMomentPictureY && controlId != kMomentPictureZ)) return 0;
    const int index = controlId == kMomentPictureY ? 0 : 1;
    // A result of 0 returns before the reload, so factors typed but not yet stored stay in the
    // edits.
    if (RunMomentFactorDialog(this, index, record_, context_) == 0) return 0;
    if (index == 0) moduleui::ShowChoicePicture(momentY_, kPictureLatBuckParams, record_->CoeffNoY);
    else moduleui::ShowChoicePicture(momentZ_, kPictureLatBuckParams, record_->CoeffNoZ);
    TransferData(0);
    UpdateData(FALSE);
    return 0;
}

}  // namespace steelru
