/*
 * Fills the controls of the member definition dialog from a record, follows the user's clicks and
 * puts the edited values back. Lengths and factors pass through two stages: UpdateData works
 * between controls and dialog members, TransferData between members and record. Saving them needs
 * UpdateData(TRUE) before TransferData(1), loading them TransferData(0) before UpdateData(FALSE).
 * Button clicks and focus changes arrive through OnCommand and its table, picture clicks through
 * WindowProc.
 */
#include "common/codeui/memb_def_dlg.h"

#include <cmath>
#include <utility>

#include "common/codefw/picture_coefficients.h"
#include "common/codeui/factor_exchange.h"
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

// The length mode a stored length gives: 1 a factor of the member length, 0 absolute.
int LengthMode(double stored) { return stored < 0.0 ? 1 : 0; }

// The magnitude with the sign of the mode, so that a negative entry in absolute mode never
// turns into a factor of the member length.
double StoredLength(double shown, int mode) { return mode == 1 ? -std::fabs(shown) : std::fabs(shown); }

}  // namespace

// Notification and id have to match together, and OnCommand stops at the first entry that fits, so
// a pair belongs here once.
const MembDefDlg::Command MembDefDlg::kCommands[] = {
    {EN_SETFOCUS, kCoefEditY, &MembDefDlg::OnCoefYSetFocus},
    {EN_SETFOCUS, kCoefEditZ, &MembDefDlg::OnCoefZSetFocus},
    {BN_CLICKED, kAbsoluteRadioY, &MembDefDlg::OnLengthAbsoluteY},
    {BN_CLICKED, kAbsoluteRadioZ, &MembDefDlg::OnLengthAbsoluteZ},
    {BN_CLICKED, kRelativeRadioY, &MembDefDlg::OnLengthRelativeY},
    {BN_CLICKED, kRelativeRadioZ, &MembDefDlg::OnLengthRelativeZ},
    {BN_CLICKED, kUpperFlangeButton, &MembDefDlg::OnUpperFlangeLength},
    {BN_CLICKED, kLowerFlangeButton, &MembDefDlg::OnLowerFlangeLength},
    {BN_CLICKED, kExtendedButton, &MembDefDlg::OnExtendedDefinition},
    {BN_CLICKED, kStiffenersButton, &MembDefDlg::OnStiffeners},
    {BN_CLICKED, kDeflectionButton, &MembDefDlg::OnDeflectionLimits},
};

MembDefDlg::MembDefDlg(const MembDefProfile& profile, int ownerId, HWND parentWindow,
                       std::unique_ptr<codefw::DefinitionRecord> record, codefw::ModuleContext* context)
    : CTRL_CDialog(profile.templateId, nullptr, LanguageOf(context), FrameworkDialogPolicy()),
      profile_(profile),
      ownerId_(ownerId),
      parentWindow_(parentWindow),
      record_(std::move(record)),
      moduleContext_(context)
{
}

int MembDefDlg::Run(int modal)
{
    // FromHandlePermanent finds only a window that already has a CWnd object; for another handle
    // it gives null.
    if (parentWindow_) SetParentWnd(CWnd::FromHandlePermanent(parentWindow_));
    // Set before the base run, because a modal run returns only once the dialog has ended.
    modal_ = modal != 0;
    return CTRL_CDialog::Run(modal);
}

// The sign of a stored length carries its mode: -0.7 is shown as 0.7 with mode 1 and goes back as
// -0.7, while 3.5 gives mode 0 and stays 3.5. A stored zero reads as absolute.
void MembDefDlg::TransferData(int toRecord)
{
    const codefw::RecordParts& parts = record_->Parts();
    SHORT* lateral = profile_.lateralBuckling ? profile_.lateralBuckling(*record_) : nullptr;
    if (toRecord == 1) {
        *parts.lengths[0] = StoredLength(lengthY_, lengthModeY_);
        *parts.lengths[1] = StoredLength(lengthZ_, lengthModeZ_);
        BuckFactor(0) = coefY_;
        BuckFactor(1) = coefZ_;
        // The box says whether lateral buckling is checked; a checked box keeps the stored value.
        if (lateral == nullptr) return;
        // With the box checked a stored 2 stays 2 and a stored 0 becomes 1; unchecked, either ends
        // as 0.
        if (lateralBuckling_ == 0) *lateral = 0;
        else if (*lateral == 0) *lateral = 1;
        return;
    }
    lengthModeY_ = LengthMode(*parts.lengths[0]);
    lengthModeZ_ = LengthMode(*parts.lengths[1]);
    lengthY_ = std::fabs(*parts.lengths[0]);
    lengthZ_ = std::fabs(*parts.lengths[1]);
    coefY_ = BuckFactor(0);
    coefZ_ = BuckFactor(1);
    lateralBuckling_ = lateral != nullptr && *lateral != 0 ? BST_CHECKED : BST_UNCHECKED;
}

// Member and box change together, so that the next exchange keeps the new state in either
// direction.
void MembDefDlg::SetLateralBuckling(int checked)
{
    lateralBuckling_ = checked;
    CheckDlgButton(kLateralBucklingCheck, static_cast<UINT>(checked));
}

void MembDefDlg::FocusOn(int controlId)
{
    if (CWnd* control = GetDlgItem(controlId)) control->SetFocus();
}

void MembDefDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    // The name is exchanged with the record itself, so a save changes it at once, whereas lengths
    // and factors wait in members for TransferData(1).
    std::string& stored = *record_->Parts().name;
    CString name(stored.c_str());
    DDX_Text(exchange, kNameEdit, name);
    if (exchange->m_bSaveAndValidate) stored = name.Str();
    // DDX_Radio counts from the first button of the group, so the absolute button has to lead it:
    // 0 is absolute and 1 relative, as in LengthMode.
    DDX_Radio(exchange, kAbsoluteRadioY, lengthModeY_);
    DDX_Control(exchange, kLengthEditY, lengthEditY_);
    DDX_FiniteUnitValue(exchange, kLengthEditY, lengthY_);
    DDX_Radio(exchange, kAbsoluteRadioZ, lengthModeZ_);
    DDX_Control(exchange, kLengthEditZ, lengthEditZ_);
    DDX_FiniteUnitValue(exchange, kLengthEditZ, lengthZ_);
    if (profile_.lateralBuckling) DDX_Check(exchange, kLateralBucklingCheck, lateralBuckling_);
    ExchangeCoefficient(exchange, kCoefEditY, coefEditY_, coefY_);
    ExchangeCoefficient(exchange, kCoefEditZ, coefEditZ_, coefZ_);
    if (exchange->m_bSaveAndValidate) return;
    for (int id : profile_.clearedOnLoad) {
        if (GetDlgItem(id) != nullptr) SetDlgItemText(id, "");
    }
}

// A negative factor (one the type computes) is shown as a text and never read back.
void MembDefDlg::ExchangeCoefficient(CDataExchange* exchange, int editId, CEdit& edit, double& coef)
{
    const std::string text = coef < 0.0 && !exchange->m_bSaveAndValidate ? Text(profile_.texts.negativeFactor) : "";
    DDX_NonNegativeFactor(*this, exchange, editId, edit, coef, text);
}

BOOL MembDefDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUnitType(kCoefEditY, kUnitFactor);
    SetUnitType(kCoefEditZ, kUnitFactor);
    SetupPictureControl(kBuckPictureY, profile_.bucklingKind, BuckType(0), buckY_);
    SetupPictureControl(kBuckPictureZ, profile_.bucklingKind, BuckType(1), buckZ_);
    // loadLevel is called without a null test, so a profile has to supply it, unlike loadType.
    SetupPictureControl(kLoadLevelPicture, profile_.loadLevelKind, *profile_.loadLevel(*record_), loadLevel_);
    if (profile_.loadType)
        SetupPictureControl(kLoadTypePicture, profile_.loadTypeKind, *profile_.loadType(*record_), loadType_);
    AttachOwnPictures();
    // The formats are taken while the labels still hold the template's text, before
    // UpdateFlangeLabels fills them.
    ReadLabelFormat(kUpperFlangeLabel, upperLabelFormat_);
    ReadLabelFormat(kLowerFlangeLabel, lowerLabelFormat_);
    UpdateFlangeLabels();
    TransferData(0);
    // Setting a radio button from the exchange sends no BN_CLICKED, so the handler is called
    // directly to give edit and label their unit before UpdateData(FALSE) shows the length.
    if (lengthModeY_ == 1) OnLengthRelativeY();
    else OnLengthAbsoluteY();
    if (lengthModeZ_ == 1) OnLengthRelativeZ();
    else OnLengthAbsoluteZ();
    UpdateData(FALSE);
    return TRUE;
}

// The mode changes the unit of the edit and of its label, not the value shown.
void MembDefDlg::SetLengthMode(int editId, int labelId, int unitKind)
{
    SetUnitType(editId, unitKind);
    SetUnitLabel(labelId, unitKind);
}

// Typing a factor of one's own turns a pictured buckling type into none. An edit that showed
// the negative-factor text gets the new factor, so that the text is never read as a number.
void MembDefDlg::OnCoefSetFocus(int axis, double& coef, int editId, moduleui::MIcm& picture)
{
    TakeUserFactor(BuckType(axis), profile_.bucklingKind, coef, editId, picture);
}

// Gaining the focus is enough to get here; nothing need be typed. Once the type is kNoChoiceIndex,
// the next focus returns early, so a factor typed meanwhile is not reset.
void MembDefDlg::TakeUserFactor(SHORT& type, int kind, double& coef, int editId, moduleui::MIcm& picture)
{
    // Looked up before type is overwritten, since the test concerns the old choice.
    const double c = moduleui::PictureTable::Coefficient(kind, type, false);
    if (c == codefw::kCoefficientUnbounded || type >= codefw::kNoChoiceIndex) return;
    RefreshPictureControl(picture);
    type = static_cast<SHORT>(codefw::kNoChoiceIndex);
    SetUserFactor(*this, editId, coef);
}

BOOL MembDefDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    for (const Command& command : kCommands) {
        if (command.id == LOWORD(wParam) && command.notification == HIWORD(wParam)) {
            (this->*command.handler)();
            break;
        }
    }
    // The base gets the command too, after the handler has run.
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

LRESULT MembDefDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_SELECT) return OnPictureSelected(static_cast<int>(wParam));
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

// The template's text of a flange label is the format of what it shows.
void MembDefDlg::ReadLabelFormat(int labelId, std::string& format) const
{
    // Without the label in the template, format keeps what it held.
    if (GetDlgItem(labelId) == nullptr) return;
    CString text;
    GetDlgItemText(labelId, text);
    format = text.Str();
}

std::string MembDefDlg::Text(UINT id) const
{
    std::string text;
    // LoadResString reports success with 0; on failure, or without a context, the text is empty.
    if (moduleContext_ == nullptr || moduleContext_->LoadResString(id, text) != 0) return {};
    return text;
}

// The object is told to free itself only after Run has succeeded and the window still exists. If
// the window is already gone by then, the flag was never set and the unique_ptr deletes the
// dialog, so it has one owner at each moment.
bool ShowModeless(std::unique_ptr<MembDefDlg> dialog)
{
    if (dialog->Run(0) == 0 || !IsWindow(dialog->m_hWnd)) return false;
    dialog.release()->DeleteWithWindow();
    return true;
}

}  // namespace codeui
