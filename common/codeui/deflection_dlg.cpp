/*
 * Edits deflection limits and check settings of a DefinitionRecord through the controls a profile
 * names. TransferData(0) copies the record into members and UpdateData(FALSE) shows them; OK reads
 * the controls back, stores the members and then passes the record to Deliver. The record is
 * either the caller's or one the dialog owns, and its parts are reached through pointers that may
 * be null. Without a record nothing is loaded or stored.
 */
#include "common/codeui/deflection_dlg.h"

#include <utility>

#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/radio_exchange.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

constexpr int kDeflection = 6;

// Subjects count from 1, so subject 1 is element 0. The subject must be at least 1, since 0 would
// wrap to a huge index.
std::size_t At(int subject) { return static_cast<std::size_t>(subject - 1); }

LONG Switch(int value) { return value != 0 ? 1 : 0; }

// A part the record lacks is neither read nor written.
template <class Part, class Value>
void Put(Part* part, Value value)
{
    if (part) *part = value;
}

template <class Part, class Value>
void Get(const Part* part, Value& value)
{
    // When the part is missing, the member keeps what it held before.
    if (part) value = static_cast<Value>(*part);
}

}  // namespace

DeflectionDlg::DeflectionDlg(const codefw::DeflectionProfile& profile, CWnd* parent, codefw::DefinitionRecord* record,
                             codefw::ModuleContext* context)
    : CTRL_CDialog(profile.templateId, parent, LanguageOf(context), FrameworkDialogPolicy()),
      profile_(profile),
      record_(record)
{
}

DeflectionDlg::DeflectionDlg(const codefw::DeflectionProfile& profile, CWnd* parent,
                             std::unique_ptr<codefw::DefinitionRecord> own, codefw::ModuleContext* context)
    : DeflectionDlg(profile, parent, own.get(), context)
{
    // The delegated constructor has already taken the raw pointer from own. Moving the unique_ptr
    // changes the owner but not the object's address, so record_ stays valid.
    own_ = std::move(own);
}

// The base's initialisation comes first, then the unit types, so that the final UpdateData shows
// the values with them set. EnableLimitControls reads deflCheckOn_ and so has to follow
// TransferData(0).
BOOL DeflectionDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUnitLabel(profile_.unit1, kDeflection);
    SetUnitLabel(profile_.unit2, kDeflection);
    SetUnitType(profile_.value1, kDeflection);
    SetUnitType(profile_.value2, kDeflection);
    for (const codefw::DeflectionLimitControls& limit : profile_.limits) SetUnitType(limit.edit, kDimensionless);
    moduleui::CreatePictureButton(displacementPicture_, this, profile_.displacementPicture, profile_.displacementBitmap);
    moduleui::CreatePictureButton(deflectionPicture_, this, profile_.deflectionPicture, profile_.deflectionBitmap);
    TransferData(0);
    EnableLimitControls();
    UpdateData(FALSE);
    return TRUE;
}

void DeflectionDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    for (const codefw::DeflectionLimitControls& limit : profile_.limits)
        DDX_Check(exchange, limit.check, limitOn_[At(limit.subject)]);
    for (const codefw::DeflectionLimitControls& limit : profile_.limits) {
        DDX_Control(exchange, limit.edit, limitEdits_[At(limit.subject)]);
        DDX_FiniteUnitValue(exchange, limit.edit, limitValue_[At(limit.subject)]);
    }
    DDX_Control(exchange, profile_.unit1, unitLabel1_);
    DDX_Control(exchange, profile_.unit2, unitLabel2_);
    DDX_Check(exchange, profile_.checkSwitch, deflCheckOn_);
    // An id of 0 means the profile has no such box. The option then travels from the record to the
    // member and back without being shown, and a stored 5 returns as 1.
    if (profile_.optionCheck != 0) DDX_Check(exchange, profile_.optionCheck, deflOption_);
    moduleui::DDX_RadioKept(exchange, profile_.choiceRadio, deflCheckExtra_);
    DDX_Control(exchange, profile_.value1, deflEdit1_);
    DDX_FiniteUnitValue(exchange, profile_.value1, deflValue1_);
    DDX_Control(exchange, profile_.value2, deflEdit2_);
    DDX_FiniteUnitValue(exchange, profile_.value2, deflValue2_);
}

// Every switch shows as set for any nonzero value and is stored as 0 or 1.
void DeflectionDlg::TransferData(int direction)
{
    if (record_ == nullptr) return;
    TransferLimits(direction);
    TransferOwnFields(*record_, direction);
}

void DeflectionDlg::TransferLimits(int direction)
{
    const codefw::RecordParts& parts = record_->Parts();
    // Only 1 stores; any other direction loads.
    if (direction == 1) {
        // Runs over all subjects, including any the profile gives no controls. Their values pass
        // through the members and return unchanged, apart from the switch becoming 0 or 1.
        for (std::size_t k = 0; k < limitOn_.size(); ++k) {
            Put(parts.limitOn[k], Switch(limitOn_[k]));
            Put(parts.limitValue[k], limitValue_[k]);
        }
        Put(parts.deflCheckOn, Switch(deflCheckOn_));
        Put(parts.options[0], Switch(deflOption_));
        Put(parts.deflCheckExtra, deflCheckExtra_);
        Put(parts.deflValues[0], deflValue1_);
        Put(parts.deflValues[1], deflValue2_);
        return;
    }
    for (std::size_t k = 0; k < limitOn_.size(); ++k) {
        if (parts.limitOn[k]) limitOn_[k] = Switch(*parts.limitOn[k]);
        Get(parts.limitValue[k], limitValue_[k]);
    }
    Get(parts.deflCheckOn, deflCheckOn_);
    // Normalised after Get, so the member ends as 0 or 1 whether or not the record has the part.
    deflCheckOn_ = Switch(deflCheckOn_);
    Get(parts.options[0], deflOption_);
    deflOption_ = Switch(deflOption_);
    Get(parts.deflCheckExtra, deflCheckExtra_);
    Get(parts.deflValues[0], deflValue1_);
    Get(parts.deflValues[1], deflValue2_);
}

// Works from the member and not from the button, so deflCheckOn_ must be current when it is
// called. Controls the template lacks are skipped.
void DeflectionDlg::EnableLimitControls()
{
    for (int id : profile_.absoluteCheckControls) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(deflCheckOn_ != 0);
    }
}

BOOL DeflectionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The click on the switch is dealt with here and does not reach the base; other commands do.
    if (LOWORD(wParam) == profile_.checkSwitch && HIWORD(wParam) == BN_CLICKED) {
        OnDeflCheckClicked();
        return TRUE;
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

// A refused value stays on screen to be mended, and the switch as it was.
void DeflectionDlg::OnDeflCheckClicked()
{
    if (!ReadForClick(profile_.checkSwitch)) return;
    EnableLimitControls();
    UpdateData(FALSE);
}

// A value that is no finite number keeps the dialog open with nothing stored.
void DeflectionDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    // Deliver comes after the transfer, so it receives the record with the new values in it.
    if (record_ != nullptr) Deliver(*record_);
    CDialog::OnOK();
}

}  // namespace codeui
