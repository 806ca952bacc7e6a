/*
 * Lets the user pick a length case for one flange and keeps the choice in a working copy of the
 * definition. A picture click sets selection_ and factor_, TransferData writes them to the working
 * copy, and Deliver passes that copy to the caller. The case of internal points takes a shorter
 * way, in which OnSelectLengthType ends the dialog itself and delivers after the points editor.
 */
#include "common/codeui/flange_length_dlg.h"

#include <utility>

#include "common/codefw/picture_coefficients.h"
#include "common/codeui/framework_dialog_policy.h"
#include "common/codeui/point_list_clear.h"
#include "common/codeui/working_copy.h"
#include "common/moduleui/picture_menu.h"
#include "common/moduleui/picture_table.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

double LengthCoefficient(int kind, SHORT type) { return moduleui::PictureTable::Coefficient(kind, type); }

// The case is recognised by a reserved coefficient in the picture table, not by its type number,
// so the comparison is meant to be exact.
bool IsUserFactor(int kind, SHORT type) { return LengthCoefficient(kind, type) == codefw::kCoefficientUserFactor; }

// The factor a fixed case implies; the unbounded and internal-points cases have none and show 1.0.
double CaseFactor(int kind, SHORT type)
{
    // A coefficient of 0.5 comes back as 0.5, while the two reserved ones must not reach the edit
    // as if they were factors. The reserved value of the user's factor is not filtered, so callers
    // test IsUserFactor first.
    const double coefficient = LengthCoefficient(kind, type);
    if (coefficient == codefw::kCoefficientUnbounded || coefficient == codefw::kCoefficientInternalPoints) return 1.0;
    return coefficient;
}

}  // namespace

FlangeLengthDlg::FlangeLengthDlg(const codefw::FlangeLengthProfile& profile, int ownerId, CWnd* parent, int flange,
                                 codefw::DefinitionRecord* record, codefw::ModuleContext* context)
    : FlangeLengthDlg(profile, ownerId, parent, flange, WorkingCopyOf(record), context)
{
    callerRecord_ = record;
}

FlangeLengthDlg::FlangeLengthDlg(const codefw::FlangeLengthProfile& profile, int ownerId, CWnd* parent, int flange,
                                 std::unique_ptr<codefw::DefinitionRecord> working, codefw::ModuleContext* context)
    : CTRL_CDialog(profile.templateId, parent, LanguageOf(context), FrameworkDialogPolicy()),
      profile_(profile),
      ownerId_(ownerId),
      flange_(flange),
      working_(std::move(working)),
      moduleContext_(context)
{
    // Needs flange_ for Subject() and dereferences working_, so the copy handed in must not be
    // null.
    RequireLengthChoice(*working_, Subject());
}

void FlangeLengthDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, profile_.factorEdit, factorEdit_);
    DDX_FiniteUnitValue(exchange, profile_.factorEdit, factor_);
    moduleui::DDX_PictureMenu(exchange, menu_, initialised_ != 0, selection_);
}

// A menu without a chosen case (a stored type outside the menu) keeps the stored type.
void FlangeLengthDlg::TransferData(int toRecord)
{
    if (toRecord == 0) {
        selection_ = FlangeType();
        factor_ = FlangeFactor();
        return;
    }
    // A negative selection_ means that no case is chosen. The factor below is written even then.
    if (selection_ >= 0) FlangeType() = selection_;
    FlangeFactor() = factor_;
}

BOOL FlangeLengthDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    initialised_ = 1;
    SetUnitType(profile_.factorEdit, kDimensionless);
    moduleui::AttachPictureMenu(menu_, *this, profile_.menuControl, profile_.pictureKind);
    TransferData(0);
    UpdateData(FALSE);
    // The edit accepts input only in the case where the user supplies the factor.
    if (!IsUserFactor(profile_.pictureKind, selection_)) EnableFactor(FALSE);
    return TRUE;
}

LRESULT FlangeLengthDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_SELECT || message == moduleui::ICM_NOTIFY_DBLCLK) {
        // Picture messages that come after the dialog ended for the points editor, or from another
        // control, are swallowed here and do not reach the base class.
        if (closed_ || LOWORD(wParam) != profile_.menuControl) return 0;
        return message == moduleui::ICM_NOTIFY_SELECT ? OnPictureSelect(wParam, lParam) : OnPictureDblClk(wParam, lParam);
    }
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

LRESULT FlangeLengthDlg::OnPictureSelect(WPARAM, LPARAM lParam)
{
    UpdateData(TRUE);
    const auto item = static_cast<SHORT>(LOWORD(lParam));
    if (IsUserFactor(profile_.pictureKind, item)) {
        // A factor of 0.8 left from the case before stays, while 0 or -1 becomes 1.0. The negated
        // test also catches a NaN, which factor_ <= 0.0 would let through.
        if (!(factor_ > 0.0)) factor_ = 1.0;
        EnableFactor(TRUE);
        if (CWnd* edit = GetDlgItem(profile_.factorEdit)) edit->SetFocus();
    } else {
        EnableFactor(FALSE);
        // Has to be set before OnSelectLengthType, which decides by selection_ whether to open the
        // points editor or empty the point list.
        selection_ = item;
        factor_ = CaseFactor(profile_.pictureKind, item);
        // The case's factor goes to the edit first, so that closing for the points editor
        // stores it rather than the factor of the case before.
        UpdateData(FALSE);
        // A nonzero result means the dialog has already ended and delivered, so its controls are
        // not refreshed any more.
        if (OnSelectLengthType() != 0) return 0;
    }
    UpdateData(FALSE);
    return 0;
}

LRESULT FlangeLengthDlg::OnPictureDblClk(WPARAM, LPARAM)
{
    // OnOK runs only if the dialog is still open; for internal points it has been ended and the
    // copy delivered already.
    if (OnSelectLengthType() == 0) OnOK();
    return 0;
}

// A factor that is no finite number keeps the dialog open with nothing stored.
void FlangeLengthDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    CopyToCaller();
    CDialog::OnOK();
}

void FlangeLengthDlg::EnableFactor(BOOL enable)
{
    if (CWnd* edit = GetDlgItem(profile_.factorEdit)) edit->EnableWindow(enable);
}

// The upper flange, subject 2, is passed as 3 and the lower one as 4.
void FlangeLengthDlg::ClearFlangePoints() { ClearPointList(working_->Parts(), static_cast<int>(Subject()) + 1); }

void FlangeLengthDlg::Deliver(const codefw::DefinitionRecord& working)
{
    // With the protected constructor callerRecord_ stays null and nothing is written here; such a
    // class takes the copy in its own override.
    if (callerRecord_ != nullptr) callerRecord_->Assign(working);
}

void FlangeLengthDlg::CopyToCaller() { Deliver(*working_); }

}  // namespace codeui
