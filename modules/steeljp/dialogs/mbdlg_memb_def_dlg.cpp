#include "modules/steeljp/dialogs/mbdlg_memb_def_dlg.h"

#include <cmath>
#include <utility>

#include "common/codefw/picture_coefficients.h"
#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/picture_table.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

constexpr int kNameEdit = 1909;
constexpr int kAbsoluteRadioY = 1911;
constexpr int kRelativeRadioY = 1912;
constexpr int kAbsoluteRadioZ = 1913;
constexpr int kRelativeRadioZ = 1914;
constexpr int kUpperFlangeButton = 1287;
constexpr int kLowerFlangeButton = 1288;
constexpr int kExtendedButton = 1291;
constexpr int kStiffenersButton = 1292;
constexpr int kDeflectionButton = 2181;
constexpr UINT kNegativeFactorText = 21022;

// The length mode a stored length gives: 1 a factor of the member length, 0 absolute.
int LengthMode(double stored) { return stored < 0.0 ? 1 : 0; }

// The magnitude with the sign of the mode, so that a negative entry in absolute mode never
// turns into a factor of the member length.
double StoredLength(double shown, int mode) { return mode == 1 ? -std::fabs(shown) : std::fabs(shown); }

}  // namespace

const MBDLG_MembDefDlg::Command MBDLG_MembDefDlg::kCommands[] = {
    {EN_SETFOCUS, kCoefEditY, &MBDLG_MembDefDlg::OnCoefYSetFocus},
    {EN_SETFOCUS, kCoefEditZ, &MBDLG_MembDefDlg::OnCoefZSetFocus},
    {BN_CLICKED, kAbsoluteRadioY, &MBDLG_MembDefDlg::OnLengthAbsoluteY},
    {BN_CLICKED, kAbsoluteRadioZ, &MBDLG_MembDefDlg::OnLengthAbsoluteZ},
    {BN_CLICKED, kRelativeRadioY, &MBDLG_MembDefDlg::OnLengthRelativeY},
    {BN_CLICKED, kRelativeRadioZ, &MBDLG_MembDefDlg::OnLengthRelativeZ},
    {BN_CLICKED, kUpperFlangeButton, &MBDLG_MembDefDlg::OnUpperFlangeLength},
    {BN_CLICKED, kLowerFlangeButton, &MBDLG_MembDefDlg::OnLowerFlangeLength},
    {BN_CLICKED, kExtendedButton, &MBDLG_MembDefDlg::OnExtendedDefinition},
    {BN_CLICKED, kStiffenersButton, &MBDLG_MembDefDlg::OnStiffeners},
    {BN_CLICKED, kDeflectionButton, &MBDLG_MembDefDlg::OnDeflectionLimits},
};

MBDLG_MembDefDlg::MBDLG_MembDefDlg(int ownerId, HWND parentWindow, steeljp::MembDefRecord record,
                                   codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, nullptr, LanguageOf(context), FrameworkDialogPolicy()),
      ownerId_(ownerId),
      parentWindow_(parentWindow),
      record_(std::move(record)),
      moduleContext_(context)
{
}

int MBDLG_MembDefDlg::Run(int modal)
{
    if (parentWindow_) SetParentWnd(CWnd::FromHandlePermanent(parentWindow_));
    return CTRL_CDialog::Run(modal);
}

void MBDLG_MembDefDlg::TransferData(int toRecord)
{
    if (toRecord == 1) {
        record_.buckLengthY = StoredLength(lengthY_, lengthModeY_);
        record_.buckLengthZ = StoredLength(lengthZ_, lengthModeZ_);
        record_.buckFactorY = coefY_;
        record_.buckFactorZ = coefZ_;
        // The box says whether lateral buckling is checked; a checked box keeps the stored type.
        if (lateralBuckling_ == 0) record_.latBuckType = 0;
        else if (record_.latBuckType == 0) record_.latBuckType = 1;
        return;
    }
    lengthModeY_ = LengthMode(record_.buckLengthY);
    lengthModeZ_ = LengthMode(record_.buckLengthZ);
    lengthY_ = std::fabs(record_.buckLengthY);
    lengthZ_ = std::fabs(record_.buckLengthZ);
    coefY_ = record_.buckFactorY;
    coefZ_ = record_.buckFactorZ;
    lateralBuckling_ = record_.latBuckType != 0 ? BST_CHECKED : BST_UNCHECKED;
}

void MBDLG_MembDefDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    CString name(record_.name.c_str());
    DDX_Text(exchange, kNameEdit, name);
    if (exchange->m_bSaveAndValidate) record_.name = name.Str();
    DDX_Radio(exchange, kAbsoluteRadioY, lengthModeY_);
    DDX_Control(exchange, kLengthEditY, lengthEditY_);
    DDX_UnitValue(exchange, kLengthEditY, lengthY_);
    DDX_Radio(exchange, kAbsoluteRadioZ, lengthModeZ_);
    DDX_Control(exchange, kLengthEditZ, lengthEditZ_);
    DDX_UnitValue(exchange, kLengthEditZ, lengthZ_);
    DDX_Check(exchange, kLateralBucklingCheck, lateralBuckling_);
    ExchangeCoefficient(exchange, kCoefEditY, coefEditY_, coefY_);
    ExchangeCoefficient(exchange, kCoefEditZ, coefEditZ_, coefZ_);
}

// A negative factor (one the type computes) is shown as a text and never read back.
void MBDLG_MembDefDlg::ExchangeCoefficient(CDataExchange* exchange, int editId, CEdit& edit, double& coef)
{
    if (coef >= 0.0) {
        DDX_Control(exchange, editId, edit);
        DDX_UnitValue(exchange, editId, coef);
        return;
    }
    if (exchange->m_bSaveAndValidate) return;
    DDX_Control(exchange, editId, edit);
    const std::string text = Text(kNegativeFactorText);
    if (!text.empty()) edit.SetWindowText(text.c_str());
}

BOOL MBDLG_MembDefDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUnitType(kCoefEditY, kUnitFactor);
    SetUnitType(kCoefEditZ, kUnitFactor);
    SetupPictureControl(kBuckPictureY, kPictureBuckling, record_.buckTypeY, buckY_);
    SetupPictureControl(kBuckPictureZ, kPictureBuckling, record_.buckTypeZ, buckZ_);
    SetupPictureControl(kLoadLevelPicture, kPictureLoadLevel, record_.loadLevel, loadLevel_);
    SetupPictureControl(kLoadTypePicture, kPictureLoadType, record_.loadType, loadType_);
    SetupPictureControl(kLatBuckPicture, kPictureLatBuckType, record_.latBuckType, latBuck_);
    ReadLabelFormat(kUpperFlangeLabel, upperLabelFormat_);
    ReadLabelFormat(kLowerFlangeLabel, lowerLabelFormat_);
    UpdateFlangeLabels();
    TransferData(0);
    if (lengthModeY_ == 1) OnLengthRelativeY();
    else OnLengthAbsoluteY();
    if (lengthModeZ_ == 1) OnLengthRelativeZ();
    else OnLengthAbsoluteZ();
    UpdateData(FALSE);
    return TRUE;
}

// The mode changes the unit of the edit and of its label, not the value shown.
void MBDLG_MembDefDlg::SetLengthMode(int editId, int labelId, int unitKind)
{
    SetUnitType(editId, unitKind);
    SetUnitLabel(labelId, unitKind);
}

// Typing a factor of one's own turns a pictured buckling type into none. An edit that showed
// the negative-factor text gets the new factor, so that the text is never read as a number.
void MBDLG_MembDefDlg::OnCoefSetFocus(SHORT& type, double& coef, int editId, moduleui::MIcm& picture)
{
    const double c = moduleui::PictureTable::Coefficient(kPictureBuckling, type, false);
    if (c == codefw::kCoefficientUnbounded || type >= kNoChoiceIndex) return;
    RefreshPictureControl(picture);
    type = static_cast<SHORT>(kNoChoiceIndex);
    const bool showedText = coef < 0.0;
    coef = 1.0;
    if (!showedText) return;
    std::string text;
    FormatUnitValue(kUnitFactor, coef, text);
    SetDlgItemText(editId, text.c_str());
}

BOOL MBDLG_MembDefDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    for (const Command& command : kCommands) {
        if (command.id == LOWORD(wParam) && command.notification == HIWORD(wParam)) {
            (this->*command.handler)();
            break;
        }
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

LRESULT MBDLG_MembDefDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_SELECT) return OnPictureSelected(static_cast<int>(wParam));
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

// The template's text of a flange label is the format of what it shows.
void MBDLG_MembDefDlg::ReadLabelFormat(int labelId, std::string& format) const
{
    if (GetDlgItem(labelId) == nullptr) return;
    CString text;
    GetDlgItemText(labelId, text);
    format = text.Str();
}

std::string MBDLG_MembDefDlg::Text(UINT id) const
{
    std::string text;
    if (moduleContext_ == nullptr || moduleContext_->LoadResString(id, text) != 0) return {};
    return text;
}

}  // namespace codeui
