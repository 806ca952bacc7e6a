/*
 * Edits the stiffener positions of a definition record, with control ids, unit handling and the
 * optional check taken from the module's profile. Opening copies the record into members and
 * controls and sets the matching unit; OK validates the list, stores it and passes the record to
 * Deliver(). The radio choice decides between relative positions and lengths and so the scale in
 * each direction. A record that lacks the stiffener fields is neither shown nor written.
 */
#include "common/codeui/stiffeners_dlg.h"

#include <optional>
#include <utility>

#include "common/codeui/framework_dialog_policy.h"
#include "common/modulecore/number_lists.h"
#include "common/moduleui/code_name_caption.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

constexpr int kMemberLengthUnit = 5;

}  // namespace

StiffenersDlg::StiffenersDlg(const codefw::StiffenersProfile& profile, CWnd* parent, codefw::DefinitionRecord* record,
                             codefw::ModuleContext* context)
    : CTRL_CDialog(profile.templateId, parent, LanguageOf(context), FrameworkDialogPolicy()),
      profile_(profile),
      record_(record)
{
}

// Serves callers that hand over the record itself. The delegated constructor takes the plain
// pointer while own still holds the record; moving the unique_ptr into own_ afterwards leaves the
// record at the same address, so record_ stays valid as long as the dialog lives.
StiffenersDlg::StiffenersDlg(const codefw::StiffenersProfile& profile, CWnd* parent,
                             std::unique_ptr<codefw::DefinitionRecord> own, codefw::ModuleContext* context)
    : StiffenersDlg(profile, parent, own.get(), context)
{
    own_ = std::move(own);
}

void StiffenersDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, profile_.positionsEdit, positionsEdit_);
    DDX_Radio(exchange, profile_.lengthsRadio, relativeChoice_);
    // An id of 0 means that the module's template has no option check, and then there is no
    // control to exchange.
    if (profile_.optionCheck != 0) DDX_Check(exchange, profile_.optionCheck, stiffenerOption_);
    // Follows the radio's exchange because the scale depends on relativeChoice_, which on saving
    // is fresh only from there on.
    DDV_FiniteList(exchange, profile_.positionsEdit, PositionScale(relativeChoice_ != 0));
}

double StiffenersDlg::PositionScale(bool relative)
{
    // In a module that does not use the display unit, lengths are shown as stored, just like
    // relative positions.
    if (relative || !profile_.lengthsInDisplayUnit) return 1.0;
    return UnitScale(kMemberLengthUnit);
}

std::string StiffenersDlg::FormatPositions(const std::vector<double>& positions, bool relative)
{
    return modulecore::FormatScaledList(positions, PositionScale(relative));
}

void StiffenersDlg::TransferData(int toRecord)
{
    const codefw::RecordParts* parts = record_ ? &record_->Parts() : nullptr;
    // Both fields have to exist, in either direction. Otherwise the members keep their initial
    // values and OK stores no positions.
    if (!parts || !parts->stiffenersRelative || !parts->stiffenerPositions) return;
    // The option is absent if the profile names no accessor or the accessor answers null for this
    // record. The flag and the positions are transferred all the same.
    SHORT* option = profile_.option ? profile_.option(*record_) : nullptr;
    if (toRecord != 0) {
        CString text;
        GetDlgItemText(profile_.positionsEdit, text);
        // A list the exchange refuses stores nothing; blanks alone are no stiffener.
        std::optional<std::vector<double>> positions = ParseNumberList(text.Str(), PositionScale(relativeChoice_ != 0));
        if (!positions) return;
        *parts->stiffenersRelative = relativeChoice_ != 0 ? 1 : 0;
        *parts->stiffenerPositions = std::move(*positions);
        // Reached only with a list that could be parsed, so flag, positions and option change
        // together.
        if (option) *option = static_cast<SHORT>(stiffenerOption_);
        return;
    }
    // Any nonzero stored flag counts as relative and becomes 1, the index of the second radio
    // button. It is set first because the text below is scaled by it.
    relativeChoice_ = *parts->stiffenersRelative != 0 ? 1 : 0;
    SetDlgItemText(profile_.positionsEdit, FormatPositions(*parts->stiffenerPositions, relativeChoice_ != 0).c_str());
    if (option) stiffenerOption_ = *option;
}

// No module icon: only the caption takes the code name, where the module's profile says so.
BOOL StiffenersDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (profile_.codeNameInCaption) moduleui::AppendCodeNameToCaption(*this);
    TransferData(0);
    // No click has happened yet, so the unit type and label are brought in line with the stored
    // choice here.
    if (relativeChoice_ != 0)
        OnRelative();
    else
        OnAbsolute();
    UpdateData(FALSE);
    return TRUE;
}

// Changes the unit of the edit and its label but not the numbers in it; they are scaled by the
// radio's state when OK reads them.
void StiffenersDlg::OnAbsolute()
{
    SetUnitType(profile_.positionsEdit, kMemberLengthUnit);
    SetUnitLabel(profile_.unitLabel, kMemberLengthUnit);
}

void StiffenersDlg::OnRelative()
{
    SetUnitType(profile_.positionsEdit, kDimensionless);
    SetUnitLabel(profile_.unitLabel, kDimensionless);
}

BOOL StiffenersDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only the click itself is taken here. Other notifications of the same button go on to the
    // base.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == profile_.lengthsRadio) {
        OnAbsolute();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == profile_.relativeRadio) {
        OnRelative();
        return TRUE;
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

// The message map skips the base's: F1 is not the module's context help here.
LRESULT StiffenersDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HELP) return CDialog::WindowProc(message, wParam, lParam);
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

// A position that is no finite number keeps the dialog open with nothing stored.
void StiffenersDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    // Deliver() comes after the transfer so that it gets the edited record, and before
    // CDialog::OnOK() ends the dialog.
    if (record_ != nullptr) Deliver(*record_);
    CDialog::OnOK();
}

}  // namespace codeui
