#include "modules/steelru/dialogs/extdlg_ext_def_dlg.h"

#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/choice_picture.h"
#include "modules/steelru/dialogs/parameter_dialogs.h"
#include "modules/steelru/tables/picture_kind.h"
#include "platform/ui/data_exchange.h"

namespace steelru {
namespace {

constexpr int kFactorEdits[] = {1189, 1190, 1259, 1260};  // gammaM0, gammaM1, Anetto, ShearAlfa

std::array<double*, 4> FactorFields(MembDefRecord& record)
{
    return {&record.gammaM0, &record.gammaM1, &record.Anetto, &record.ShearAlfa};
}

}  // namespace

EXTDLG_ExtDefDlg::EXTDLG_ExtDefDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, codeui::LanguageOf(context), codeui::FrameworkDialogPolicy()),
      record_(record),
      context_(context)
{
}

BOOL EXTDLG_ExtDefDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    for (int id : kFactorEdits) SetUnitType(id, kDimensionless);
    if (record_ != nullptr) {
        SetupPicture(kMomentPictureY, kPictureLatBuckParams, record_->CoeffNoY, momentY_);
        SetupPicture(kMomentPictureZ, kPictureLatBuckParams, record_->CoeffNoZ, momentZ_);
    }
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

void EXTDLG_ExtDefDlg::SetupPicture(int controlId, int kind, SHORT value, moduleui::MIcm& control)
{
    if (GetDlgItem(controlId) == nullptr) return;
    moduleui::AttachChoicePicture(control, *this, controlId, kind, value);
}

void EXTDLG_ExtDefDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    for (std::size_t i = 0; i < kFactorCount; ++i) {
        DDX_Control(exchange, kFactorEdits[i], factorEdits_[i]);
        DDX_UnitValue(exchange, kFactorEdits[i], factors_[i]);
    }
    DDX_Check(exchange, kPipeCheck, isPipe_);
}

// A switch shows as set for any nonzero value; the check box stores 0 or 1.
void EXTDLG_ExtDefDlg::TransferData(int direction)
{
    if (record_ == nullptr) return;
    const std::array<double*, kFactorCount> fields = FactorFields(*record_);
    if (direction == 1) {
        for (std::size_t i = 0; i < kFactorCount; ++i) *fields[i] = factors_[i];
        record_->IsPipe = isPipe_ != 0 ? 1 : 0;
        return;
    }
    for (std::size_t i = 0; i < kFactorCount; ++i) factors_[i] = *fields[i];
    isPipe_ = record_->IsPipe != 0 ? 1 : 0;
}

LRESULT EXTDLG_ExtDefDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_SELECT) return OnPictureClicked(wParam);
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

// The choice writes the record at once; the factors typed before are reloaded from it.
LRESULT EXTDLG_ExtDefDlg::OnPictureClicked(WPARAM wParam)
{
    const int controlId = static_cast<int>(LOWORD(wParam));
    if (record_ == nullptr || (controlId != kMomentPictureY && controlId != kMomentPictureZ)) return 0;
    const int index = controlId == kMomentPictureY ? 0 : 1;
    if (RunMomentFactorDialog(this, index, record_, context_) == 0) return 0;
    if (index == 0) moduleui::ShowChoicePicture(momentY_, kPictureLatBuckParams, record_->CoeffNoY);
    else moduleui::ShowChoicePicture(momentZ_, kPictureLatBuckParams, record_->CoeffNoZ);
    TransferData(0);
    UpdateData(FALSE);
    return 0;
}

// A factor that cannot be read keeps the dialog open with nothing stored.
void EXTDLG_ExtDefDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace steelru
