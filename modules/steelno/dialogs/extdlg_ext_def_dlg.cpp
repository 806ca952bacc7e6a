#include "modules/steelno/dialogs/extdlg_ext_def_dlg.h"

#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/choice_picture.h"
#include "modules/steelno/dialogs/parameter_dialogs.h"
#include "modules/steelno/tables/picture_kind.h"
#include "platform/ui/data_exchange.h"

namespace steelno {
namespace {

constexpr int kExtValueEdits[] = {1259, 1165, 1166};  // Anetto, gammaM1, gammaM2
constexpr int kExtLoadTypePictures[] = {EXTDLG_ExtDefDlg::kLoadTypePictureY, EXTDLG_ExtDefDlg::kLoadTypePictureZ};

std::array<double*, 3> ExtValueFields(MembDefRecord& record)
{
    return {&record.params.Anetto, &record.params.gammaM1, &record.params.gammaM2};
}

SHORT& ExtLoadTypeOf(MembDefRecord& record, int axis) { return axis == 0 ? record.params.LoadY : record.params.LoadZ; }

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
    for (int id : kExtValueEdits) SetUnitType(id, kDimensionless);
    if (record_ != nullptr) {
        for (int axis = 0; axis < 2; ++axis)
            moduleui::AttachChoicePicture(loadTypes_[axis], *this, kExtLoadTypePictures[axis], kPictureLoadType,
                                          ExtLoadTypeOf(*record_, axis));
    }
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

void EXTDLG_ExtDefDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    for (std::size_t i = 0; i < kValueCount; ++i) {
        DDX_Control(exchange, kExtValueEdits[i], valueEdits_[i]);
        DDX_UnitValue(exchange, kExtValueEdits[i], values_[i]);
    }
    DDX_Check(exchange, kThermiqueCheck, thermique_);
}

// The factors go as typed: the checks replace a partial factor at or below 0 by its default.
void EXTDLG_ExtDefDlg::TransferData(int direction)
{
    if (record_ == nullptr) return;
    const std::array<double*, kValueCount> fields = ExtValueFields(*record_);
    if (direction == 1) {
        for (std::size_t i = 0; i < kValueCount; ++i) *fields[i] = values_[i];
        record_->params.Thermique = thermique_ != 0 ? 1 : 0;
        return;
    }
    for (std::size_t i = 0; i < kValueCount; ++i) values_[i] = *fields[i];
    thermique_ = record_->params.Thermique != 0 ? 1 : 0;
}

LRESULT EXTDLG_ExtDefDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_SELECT) return OnPictureClicked(wParam);
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

// The load type dialog writes the record at once; the values typed here stay as typed.
LRESULT EXTDLG_ExtDefDlg::OnPictureClicked(WPARAM wParam)
{
    const int controlId = static_cast<int>(LOWORD(wParam));
    if (record_ == nullptr || (controlId != kLoadTypePictureY && controlId != kLoadTypePictureZ)) return 0;
    const int axis = controlId == kLoadTypePictureY ? 0 : 1;
    if (RunLoadTypeDialog(this, axis, record_, context_) != 0) ShowLoadType(axis);
    return 0;
}

void EXTDLG_ExtDefDlg::ShowLoadType(int axis)
{
    if (!loadTypes_[axis].m_hWnd) return;
    moduleui::ShowChoicePicture(loadTypes_[axis], kPictureLoadType, ExtLoadTypeOf(*record_, axis));
}

// An exchange that fails keeps the dialog open with nothing stored.
void EXTDLG_ExtDefDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace steelno
