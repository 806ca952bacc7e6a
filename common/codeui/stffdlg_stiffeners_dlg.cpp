/*
 * Edits the stiffener positions, their relative flag and the stiffener mode of a steeljp
 * definition. On opening the record fills the members and the positions text, and the unit shown
 * beside it is set to match; on OK the controls go back into the record. The positions pass
 * through FormatPositions() and ParsePositions(), which divide and multiply by the same
 * PositionScale(). The radio choice selects that scale, so it must be known before either is
 * called.
 */
#include "common/codeui/stffdlg_stiffeners_dlg.h"

#include <cmath>

#include "common/codeui/framework_dialog_policy.h"
#include "common/modulecore/number_lists.h"
#include "common/moduleui/code_name_caption.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

constexpr int kMemberLength = 5;
constexpr const char* kBlanks = " \t";

// Cuts blanks and tabs from both ends and keeps those between numbers. For "  1 2 " the first kept
// index is 2 and the last 4, so 4 - 2 + 1 = 3 characters remain: "1 2". A text of blanks alone
// gives an empty string.
std::string TrimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

STFFDLG_StiffenersDlg::STFFDLG_StiffenersDlg(CWnd* parent, steeljp::MembDefRecord* record,
                                             codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, LanguageOf(context), FrameworkDialogPolicy()), callerRecord_(record)
{
}

// The positions edit is only bound to its control here. Its text is not exchanged but read and set
// in TransferData().
void STFFDLG_StiffenersDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, kPositionsEdit, positionsEdit_);
    DDX_Radio(exchange, kLengthsRadio, relativeChoice_);
    DDX_Check(exchange, kOptionCheck, stiffenerOption_);
}

double STFFDLG_StiffenersDlg::PositionScale(bool relative)
{
    if (relative) return 1.0;
    double scale = 1.0;
    ParseUnitValue(kMemberLength, "1.0", scale);
    // The result is always positive and finite, so FormatPositions() cannot divide by zero.
    return scale > 0.0 && std::isfinite(scale) ? scale : 1.0;
}

std::string STFFDLG_StiffenersDlg::FormatPositions(const std::vector<double>& positions, bool relative)
{
    const double scale = PositionScale(relative);
    std::vector<double> shown;
    shown.reserve(positions.size());
    // With a scale of 0.5 a stored 3 is shown as 6, and ParsePositions() turns the 6 back into 3.
    for (double position : positions) shown.push_back(position / scale);
    std::string text;
    modulecore::FormatDoubleList(shown, text);
    return text;
}

// Blanks around the numbers are no positions: an empty text is an empty list.
std::vector<double> STFFDLG_StiffenersDlg::ParsePositions(const std::string& text, bool relative)
{
    std::vector<double> positions;
    const std::string numbers = TrimBlanks(text);
    if (numbers.empty()) return positions;
    modulecore::ParseDoubleList(numbers, positions);
    const double scale = PositionScale(relative);
    for (double& position : positions) position *= scale;
    return positions;
}

void STFFDLG_StiffenersDlg::TransferData(int toRecord)
{
    if (callerRecord_ == nullptr) return;
    if (toRecord != 0) {
        CString text;
        GetDlgItemText(kPositionsEdit, text);
        // relativeChoice_ is the index in the radio group: 0 lengths, 1 relative. It must come
        // from a preceding UpdateData(TRUE), because it also selects the scale for the positions
        // on the next line.
        callerRecord_->stiffenersRelative = relativeChoice_ != 0 ? 1 : 0;
        callerRecord_->stiffenerPositions = ParsePositions(text.Str(), relativeChoice_ != 0);
        callerRecord_->stiffenerMode = static_cast<SHORT>(stiffenerOption_);
        return;
    }
    // Set before the text, whose scale depends on it. The text appears at once, but the radio and
    // the check change only with the caller's UpdateData(FALSE).
    relativeChoice_ = callerRecord_->stiffenersRelative != 0 ? 1 : 0;
    SetDlgItemText(kPositionsEdit, FormatPositions(callerRecord_->stiffenerPositions, relativeChoice_ != 0).c_str());
    stiffenerOption_ = callerRecord_->stiffenerMode;
}

// No module icon: only the caption takes the code name.
BOOL STFFDLG_StiffenersDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    moduleui::AppendCodeNameToCaption(*this);
    TransferData(0);
    // OnCommand() adjusts the unit only on a click, so the stored choice has to set it here for
    // the first display.
    if (relativeChoice_ != 0)
        OnRelative();
    else
        OnAbsolute();
    UpdateData(FALSE);
    return TRUE;
}

// The typed numbers are not converted on a switch. What they mean is settled on OK by the radio
// chosen then: a 2 is two length units or the plain value 2.
void STFFDLG_StiffenersDlg::OnAbsolute()
{
    SetUnitType(kPositionsEdit, kMemberLength);
    SetUnitLabel(kUnitLabel, kMemberLength);
}

void STFFDLG_StiffenersDlg::OnRelative()
{
    SetUnitType(kPositionsEdit, kDimensionless);
    SetUnitLabel(kUnitLabel, kDimensionless);
}

BOOL STFFDLG_StiffenersDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The high word carries the notification and the low word the control id. The TRUE marks the
    // click as handled, so the base does not get it.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kLengthsRadio) {
        OnAbsolute();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kRelativeRadio) {
        OnRelative();
        return TRUE;
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

// The message map skips the base's: F1 is not the module's context help here.
LRESULT STFFDLG_StiffenersDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HELP) return CDialog::WindowProc(message, wParam, lParam);
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

void STFFDLG_StiffenersDlg::OnOK()
{
    // Brings the radio and check states into the members that TransferData(1) then stores; without
    // it the values from opening would be written back.
    UpdateData(TRUE);
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace codeui
