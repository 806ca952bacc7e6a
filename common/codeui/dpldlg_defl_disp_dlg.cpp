/*
 * Edits deflection settings through member variables that stand between the controls and the
 * caller's record. TransferData moves values between record and members, and UpdateData, by way of
 * DoDataExchange, moves them between members and controls. Opening therefore runs from record to
 * members to controls, and OK runs the same path backwards. The record is written only by OK; a
 * click on the switch of the absolute check touches just the members and the enabled state of its
 * controls.
 */
#include "common/codeui/dpldlg_defl_disp_dlg.h"

#include "common/codeui/framework_dialog_policy.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

constexpr int kDeflection = 6;

// The switch and the divisor of each limit, in exchange order.
struct LimitControls {
    int entry;  // 1..4
    int check;
    int edit;
};
// The entry, not the position in this table, picks the array slot: the first row has entry 3 and
// so uses index 2 of limitOn_, limitValue_ and limitEdits_.
constexpr LimitControls kLimits[] = {{3, 2155, 2154}, {4, 2158, 2157}, {1, 2164, 2163}, {2, 2167, 2166}};

constexpr int kDeflOption = 2159;
constexpr int kDeflChoice = 2170;  // first of two radio buttons
constexpr int kDeflValue1 = 2172;
constexpr int kDeflUnit1 = 2173;
constexpr int kDeflValue2 = 2175;
constexpr int kDeflUnit2 = 2176;
constexpr int kDisplacementPicture = 2152;
constexpr int kDeflectionPicture = 2161;
constexpr UINT kDisplacementBitmap = 1003;
constexpr UINT kDeflectionBitmap = 1004;

// What the switch of the absolute check enables.
constexpr int kAbsoluteCheckControls[] = {2170, 2171, 2172, 2173, 2174, 2175, 2176, 2177, 2203};

// Entries 1..4 give 0..3. An entry of 0 would wrap round to a huge unsigned index.
std::size_t At(int entry) { return static_cast<std::size_t>(entry - 1); }

LONG Switch(int value) { return value != 0 ? 1 : 0; }

}  // namespace

DPLDLG_DeflDispDlg::DPLDLG_DeflDispDlg(CWnd* parent, steeljp::MembDefRecord* record, codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, LanguageOf(context), FrameworkDialogPolicy()), callerRecord_(record)
{
}

BOOL DPLDLG_DeflDispDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUnitLabel(kDeflUnit1, kDeflection);
    SetUnitLabel(kDeflUnit2, kDeflection);
    SetUnitType(kDeflValue1, kDeflection);
    SetUnitType(kDeflValue2, kDeflection);
    for (const LimitControls& limit : kLimits) SetUnitType(limit.edit, kDimensionless);
    moduleui::CreatePictureButton(displacementPicture_, this, kDisplacementPicture, kDisplacementBitmap);
    moduleui::CreatePictureButton(deflectionPicture_, this, kDeflectionPicture, kDeflectionBitmap);
    // This fills only the members, so the UpdateData(FALSE) further down is what brings the
    // record's values to the screen. EnableLimitControls reads deflCheckOn_ and has to follow, or
    // it would act on the initial 0.
    TransferData(0);
    EnableLimitControls();
    UpdateData(FALSE);
    return TRUE;
}

void DPLDLG_DeflDispDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    for (const LimitControls& limit : kLimits) DDX_Check(exchange, limit.check, limitOn_[At(limit.entry)]);
    for (const LimitControls& limit : kLimits) {
        DDX_Control(exchange, limit.edit, limitEdits_[At(limit.entry)]);
        DDX_UnitValue(exchange, limit.edit, limitValue_[At(limit.entry)]);
    }
    DDX_Control(exchange, kDeflUnit1, unitLabel1_);
    DDX_Control(exchange, kDeflUnit2, unitLabel2_);
    DDX_Check(exchange, kDeflCheck, deflCheckOn_);
    DDX_Check(exchange, kDeflOption, deflOption_);
    // A group with no button checked keeps the choice it had.
    int choice = deflCheckExtra_;
    // The choice is the zero-based position in the group, negative when no button is checked. The
    // local variable keeps such a negative result out of deflCheckExtra_ and thus out of the
    // record.
    DDX_Radio(exchange, kDeflChoice, choice);
    if (choice >= 0) deflCheckExtra_ = choice;
    DDX_Control(exchange, kDeflValue1, deflEdit1_);
    DDX_UnitValue(exchange, kDeflValue1, deflValue1_);
    DDX_Control(exchange, kDeflValue2, deflEdit2_);
    DDX_UnitValue(exchange, kDeflValue2, deflValue2_);
}

// Every switch shows as set for any nonzero value and is stored as 0 or 1.
void DPLDLG_DeflDispDlg::TransferData(int direction)
{
    // Without a record the members keep their zero defaults and OK stores nothing.
    if (callerRecord_ == nullptr) return;
    steeljp::MembDefRecord& record = *callerRecord_;
    if (direction == 1) {
        for (std::size_t k = 0; k < limitOn_.size(); ++k) {
            record.limitOn[k] = Switch(limitOn_[k]);
            // The divisor is stored even when its switch is off, so a limit switched on again
            // later still has its number.
            record.limitValue[k] = limitValue_[k];
        }
        record.deflCheckOn = Switch(deflCheckOn_);
        record.deflOption = Switch(deflOption_);
        record.deflCheckExtra = deflCheckExtra_;
        record.deflValue1 = deflValue1_;
        record.deflValue2 = deflValue2_;
        return;
    }
    for (std::size_t k = 0; k < limitOn_.size(); ++k) {
        limitOn_[k] = Switch(record.limitOn[k]);
        limitValue_[k] = record.limitValue[k];
    }
    deflCheckOn_ = Switch(record.deflCheckOn);
    deflOption_ = Switch(record.deflOption);
    deflCheckExtra_ = record.deflCheckExtra;
    deflValue1_ = record.deflValue1;
    deflValue2_ = record.deflValue2;
}

void DPLDLG_DeflDispDlg::EnableLimitControls()
{
    // The switch itself is not in the list, since disabling it would leave no way to turn the
    // check on again.
    for (int id : kAbsoluteCheckControls) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(deflCheckOn_ != 0);
    }
}

BOOL DPLDLG_DeflDispDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kDeflCheck && HIWORD(wParam) == BN_CLICKED) {
        OnDeflCheckClicked();
        return TRUE;
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

void DPLDLG_DeflDispDlg::OnDeflCheckClicked()
{
    // Reads the new state of the switch, which EnableLimitControls needs, and also whatever was
    // typed so far, which the UpdateData(FALSE) below would otherwise overwrite with older member
    // values.
    UpdateData(TRUE);
    EnableLimitControls();
    UpdateData(FALSE);
}

void DPLDLG_DeflDispDlg::OnOK()
{
    UpdateData(TRUE);
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace codeui
