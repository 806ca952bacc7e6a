/*
 * Runs a modal dialog over a CalcConfigRecord that stays the caller's. The module's profile names
 * the template and the controls, and those that a template may lack are tested before use. On
 * opening, LoadRecord copies the record into members and UpdateData(FALSE) shows them; OK goes the
 * other way, with UpdateData(TRUE) and then SaveRecord. The point count and the selected entry
 * have no member: both transfers read or set them on the controls, so they need a live window.
 * Cancel transfers nothing.
 */
#include "common/codeui/cnfdlg_calc_conf_dlg.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/codefw/code_module.h"
#include "common/codeui/framework_dialog_policy.h"
#include "common/codeui/pntdlg_calc_points_dlg.h"

namespace codeui {
namespace {

using codefw::CalcConfigRecord;

// The limits serve both the spin control's range and the check of a typed count. The replacement
// must lie within them, or leaving the edit again would refuse it.
constexpr int kCountMinimum = 2;
constexpr int kCountMaximum = 1000;
constexpr int kCountReplacement = 3;

// A module without a profile has no template: the dialog is not shown.
const codefw::CalcConfigProfile& ModuleProfile()
{
    // Static because the dialog keeps a reference to the returned profile for its whole life; a
    // plain local would leave that reference dangling.
    static constexpr codefw::CalcConfigProfile kNone{};
    const codefw::CalcConfigProfile* profile = codefw::ThisModuleDefinition().dialogProfiles.calcConfig;
    return profile ? *profile : kNone;
}

// Guards the two-way option in both directions: neither a record value such as 2 nor the -1 that a
// radio group without a set button yields is passed on.
bool IsChoice(LONG value) { return value == 0 || value == 1; }

}  // namespace

// The size of checks_ comes from profile_, so profile_ must stay declared before it in the class.
// The base gets no parent here; Run supplies it.
CNFDLG_CalcConfDlg::CNFDLG_CalcConfDlg(HWND parentWindow, CalcConfigRecord* record, codefw::ModuleContext* context,
                                       int variant)
    : CTRL_CDialog(variant != 0 ? ModuleProfile().templateVerification : ModuleProfile().templateCalculation, nullptr,
                   LanguageOf(context), FrameworkDialogPolicy()),
      profile_(ModuleProfile()),
      parentWindow_(parentWindow),
      record_(record),
      context_(context),
      checks_(profile_.checks.size(), 0)
{
}

int CNFDLG_CalcConfDlg::Run()
{
    // Finds only a window object already attached to the handle and makes no temporary one; the
    // result may be null.
    if (parentWindow_) SetParentWnd(CWnd::FromHandlePermanent(parentWindow_));
    return CTRL_CDialog::Run(1);
}

void CNFDLG_CalcConfDlg::DoDataExchange(CDataExchange* exchange)
{
    if (Has(profile_.countSpin)) DDX_Control(exchange, profile_.countSpin, countSpin_);
    // The edit objects first, so that even the first exchange shows the values through the units.
    DDX_Control(exchange, profile_.value2Edit, value2Edit_);
    DDX_FiniteUnitValue(exchange, profile_.value2Edit, value2_);
    DDX_Control(exchange, profile_.value1Edit, value1Edit_);
    DDX_FiniteUnitValue(exchange, profile_.value1Edit, value1_);
    ExchangeChecks(exchange, false);
    DDX_Radio(exchange, profile_.choiceRadio, option13Choice_);
    if (Has(profile_.entryCombo)) DDX_Control(exchange, profile_.entryCombo, entries_);
    ExchangeChecks(exchange, true);
}

// Element i of checks_ belongs to box i of the profile, here and in TransferChecks. A required box
// is exchanged without asking whether the template has it; an optional one that is missing is
// skipped.
void CNFDLG_CalcConfDlg::ExchangeChecks(CDataExchange* exchange, bool reportOptions)
{
    for (std::size_t i = 0; i < profile_.checks.size(); ++i) {
        const codefw::CalcConfigCheck& box = profile_.checks[i];
        if (box.reportOption != reportOptions || (!box.required && !Has(box.controlId))) continue;
        DDX_Check(exchange, box.controlId, checks_[i]);
    }
}

// The order matters. The base's initialisation runs the first exchange, which attaches the entry
// box; FillEntries needs it attached, and LoadEntry, within TransferData, searches the filled box.
// The last UpdateData shows what was loaded.
BOOL CNFDLG_CalcConfDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUpCount();
    SetUnitType(profile_.value2Edit, kDimensionless);
    SetUnitType(profile_.value1Edit, kDimensionless);
    FillEntries();
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

void CNFDLG_CalcConfDlg::SetUpCount()
{
    if (!Has(profile_.countSpin)) return;
    // UDM_SETRANGE takes the upper limit in the low word and the lower in the high word, so the
    // maximum comes first.
    SendDlgItemMessage(profile_.countSpin, UDM_SETRANGE, 0, MAKELPARAM(kCountMaximum, kCountMinimum));
    SendDlgItemMessage(profile_.countSpin, UDM_SETBASE, 10);
}

// The entries of one group follow one another, so the box keeps the order they come in.
void CNFDLG_CalcConfDlg::FillEntries()
{
    if (!HasEntryBox()) return;
    for (const codefw::CalcConfigEntry& entry : record_->entries) {
        const int index = entries_.AddString(entry.text.c_str());
        // The cast through ULONG keeps a negative group intact where DWORD_PTR is wider: -1 is
        // stored as 0xFFFFFFFF and EntryGroup narrows it back to -1. A negative index means the
        // string was not added.
        if (index >= 0) entries_.SetItemData(index, static_cast<DWORD_PTR>(static_cast<ULONG>(entry.group)));
    }
    entries_.SetCurSel(0);
}

LONG CNFDLG_CalcConfDlg::EntryGroup(int index) const
{
    return static_cast<LONG>(static_cast<ULONG>(entries_.GetItemData(index)));
}

void CNFDLG_CalcConfDlg::TransferData(int toRecord)
{
    if (toRecord == 0) {
        LoadRecord();
    } else {
        SaveRecord();
    }
    TransferOwnData(toRecord);
}

// Load and save both go through this accessor, so a profile that redirects value 1 to another
// field has it read from and written to the same place.
double& CNFDLG_CalcConfDlg::Value1Field(CalcConfigRecord& record) const
{
    return profile_.value1Field ? profile_.value1Field(record) : record.value1;
}

void CNFDLG_CalcConfDlg::LoadRecord()
{
    CalcConfigRecord& r = *record_;
    if (Has(profile_.countSpin)) {
        const LPARAM position = MAKELPARAM(static_cast<WORD>(r.pointCount), 0);
        SendDlgItemMessage(profile_.countSpin, UDM_SETPOS, 0, position);
    }
    TransferChecks(0, false);
    // Any other value leaves the member at its initial 0, so the first button shows as chosen.
    if (IsChoice(r.option13)) option13Choice_ = r.option13;
    value2_ = r.value2;
    value1_ = Value1Field(r);
    if (HasEntryBox()) LoadEntry();
    TransferChecks(0, true);
}

void CNFDLG_CalcConfDlg::SaveRecord()
{
    CalcConfigRecord& r = *record_;
    if (Has(profile_.countSpin)) {
        // The low word of the answer is the position; the high word is the message's error flag
        // and is not stored.
        const auto position = static_cast<std::uintptr_t>(SendDlgItemMessage(profile_.countSpin, UDM_GETPOS));
        r.pointCount = static_cast<SHORT>(LOWORD(position));
    }
    TransferChecks(1, false);
    if (IsChoice(option13Choice_)) r.option13 = option13Choice_;
    r.value2 = value2_;
    Value1Field(r) = value1_;
    if (HasEntryBox()) SaveEntry();
    TransferChecks(1, true);
}

// A box the template lacks passes its option through unchanged.
void CNFDLG_CalcConfDlg::TransferChecks(int toRecord, bool reportOptions)
{
    for (std::size_t i = 0; i < profile_.checks.size(); ++i) {
        const codefw::CalcConfigCheck& box = profile_.checks[i];
        // Unlike the exchange, this skips a missing box even when it is required, so its option in
        // the record is not touched.
        if (box.reportOption != reportOptions || !Has(box.controlId)) continue;
        LONG& field = box.field(*record_);
        if (toRecord == 0) {
            checks_[i] = static_cast<int>(field);
        } else {
            field = checks_[i];
        }
    }
}

// The entry at the selected position of the selected group's run; the first entry when none is.
void CNFDLG_CalcConfDlg::LoadEntry()
{
    const CalcConfigRecord& r = *record_;
    const int count = entries_.GetCount();
    int chosen = 0;
    for (int i = 0; i < count; ++i) {
        // Tries each entry as the start of the run. With groups 5, 5, 7, 7, 7 and a selection of
        // group 7, position 2, entry 2 gives target 3, also of group 7, which is chosen. Position
        // 4 runs past the end and leaves entry 0. The sum is long long so that an extreme position
        // cannot overflow.
        const long long target = static_cast<long long>(i) + r.selectedPosition - 1;
        if (target < 0 || target >= count) continue;
        if (EntryGroup(i) == r.selectedGroup && EntryGroup(static_cast<int>(target)) == r.selectedGroup) {
            chosen = static_cast<int>(target);
            break;
        }
    }
    entries_.SetCurSel(chosen);
}

// The group of the selected entry and its 1-based place in its group's run. An empty box leaves
// the selection as it was.
void CNFDLG_CalcConfDlg::SaveEntry()
{
    CalcConfigRecord& r = *record_;
    const int count = entries_.GetCount();
    if (count <= 0) return;
    const int selected = entries_.GetCurSel();
    // Without a valid selection the first entry is stored, which is position 1 of its group.
    if (selected < 0 || selected >= count) {
        r.selectedGroup = EntryGroup(0);
        r.selectedPosition = 1;
        return;
    }
    const LONG group = EntryGroup(selected);
    // Walks back to the start of the group's run, which works because a group's entries are
    // adjacent. With groups 5, 5, 7, 7, 7 and entry 3 selected, first stops at 2 and the position
    // is 3 - 2 + 1 = 2, which LoadEntry turns back into entry 3.
    int first = selected;
    while (first > 0 && EntryGroup(first - 1) == group)
        --first;
    r.selectedGroup = group;
    r.selectedPosition = selected - first + 1;
}

// Checked on the whole number typed, so that a count that would wrap into the range is refused.
void CNFDLG_CalcConfDlg::OnCountKillFocus()
{
    CString text;
    GetDlgItemText(profile_.countEdit, text);
    // Text without a leading number reads as 0 and is replaced. 65546 would be 10 if cut to 16
    // bits, but is refused here; a number too long for long long is clamped to its limit and
    // refused as well.
    const long long count = std::strtoll(text.Str().c_str(), nullptr, 10);
    if (count >= kCountMinimum && count <= kCountMaximum) return;
    CString replacement;
    replacement.Format("%d", kCountReplacement);
    SetDlgItemText(profile_.countEdit, replacement);
}

BOOL CNFDLG_CalcConfDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == profile_.countEdit && HIWORD(wParam) == EN_KILLFOCUS) {
        OnCountKillFocus();
        return TRUE;
    }
    CTRL_CDialog::OnCommand(wParam, lParam);
    // The points dialog gets the address of the record's own points, which SaveRecord does not
    // transfer; they are not part of this dialog's OK.
    if (LOWORD(wParam) == profile_.pointsButton && HIWORD(wParam) == BN_CLICKED) {
        PNTDLG_CalcPointsDlg points(this, &record_->points, context_);
        points.RunModal();
    }
    return TRUE;
}

void CNFDLG_CalcConfDlg::OnOK()
{
    // A failed exchange keeps the dialog open and the record as it was. The transfer comes before
    // the dialog ends because SaveRecord still queries the controls.
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    CDialog::OnOK();
}

void CNFDLG_CalcConfDlg::OnCancel() { CDialog::OnCancel(); }

}  // namespace codeui
