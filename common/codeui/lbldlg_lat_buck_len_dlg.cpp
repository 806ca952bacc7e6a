/*
 * Lets the user set one flange's length case and factor in three stages: UpdateData exchanges the
 * controls with selection_ and factor_, TransferData moves those two to or from a working copy of
 * the member definition, and CopyToCaller assigns that copy to the caller's record. Opening the
 * dialog loads from the working copy outward to the controls, and OnOK runs the stages the other
 * way. Picking a picture either unlocks the factor edit for the typed case or fills in the factor
 * of the case; in the second event OnSelectLengthType then tells whether the dialog was closed.
 */
#include "common/codeui/lbldlg_lat_buck_len_dlg.h"

#include "common/codefw/module_record.h"
#include "common/codefw/picture_coefficients.h"
#include "common/codefw/picture_kind.h"
#include "common/codeui/framework_dialog_policy.h"
#include "common/codeui/point_list_clear.h"
#include "common/codeui/working_copy.h"
#include "common/moduleui/picture_menu.h"
#include "common/moduleui/picture_table.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {


double LengthCoefficient(SHORT type) { return moduleui::PictureTable::Coefficient(kPictureLatBuckLength, type); }

// The coefficient serves as a marker here and is compared exactly; the case that carries it has
// its factor typed by the user.
bool IsUserFactor(SHORT type) { return LengthCoefficient(type) == codefw::kCoefficientUserFactor; }

// The factor a fixed case implies; the unbounded and internal-points cases have none and show 1.0.
double CaseFactor(SHORT type)
{
    const double coefficient = LengthCoefficient(type);
    // Both markers stand for a kind of case and must not reach the edit as a factor. An ordinary
    // coefficient, say 0.5, is returned unchanged.
    if (coefficient == codefw::kCoefficientUnbounded || coefficient == codefw::kCoefficientInternalPoints) return 1.0;
    return coefficient;
}

}  // namespace

// workingRecord_ is a reference into the record that working_ owns, so working_ must stay declared
// ahead of it in the class: members are initialised in declaration order.
LBLDLG_LatBuckLenDlg::LBLDLG_LatBuckLenDlg(int ownerId, CWnd* parent, int flange, steeljp::MembDefRecord* record,
                                           codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, LanguageOf(context), FrameworkDialogPolicy()),
      ownerId_(ownerId),
      flange_(flange),
      parentWindow_(parent),
      working_(WorkingCopyOf(record)),
      workingRecord_(codefw::RecordAs<steeljp::MembDefRecord>(*working_)),
      callerRecord_(record),
      moduleContext_(context)
{
}

// Returns a reference so that TransferData can read and write through the same choice of field.
// Flange 0 is the upper one; any other value selects the lower.
SHORT& LBLDLG_LatBuckLenDlg::FlangeType(steeljp::MembDefRecord& record) const
{
    return flange_ == 0 ? record.uppFlangeType : record.lowFlangeType;
}

double& LBLDLG_LatBuckLenDlg::FlangeFactor(steeljp::MembDefRecord& record) const
{
    return flange_ == 0 ? record.uppFlangeFactor : record.lowFlangeFactor;
}

int LBLDLG_LatBuckLenDlg::PointList() const { return flange_ == 0 ? 3 : 4; }

void LBLDLG_LatBuckLenDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, kFactorEdit, factorEdit_);
    DDX_UnitValue(exchange, kFactorEdit, factor_);
    moduleui::DDX_PictureMenu(exchange, menu_, initialised_ != 0, selection_);
}

// A menu without a chosen case (a stored type outside the menu) keeps the stored type.
void LBLDLG_LatBuckLenDlg::TransferData(int toRecord)
{
    if (toRecord == 0) {
        selection_ = FlangeType(workingRecord_);
        factor_ = FlangeFactor(workingRecord_);
        return;
    }
    if (selection_ >= 0) FlangeType(workingRecord_) = selection_;
    FlangeFactor(workingRecord_) = factor_;
}

BOOL LBLDLG_LatBuckLenDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    // The exchange passes this flag on to DDX_PictureMenu, so it has to be set before the
    // UpdateData(FALSE) below that first shows the stored case.
    initialised_ = 1;
    SetUnitType(kFactorEdit, kDimensionless);
    moduleui::AttachPictureMenu(menu_, *this, kMenuControl, kPictureLatBuckLength);
    TransferData(0);
    UpdateData(FALSE);
    if (!IsUserFactor(selection_)) EnableFactor(FALSE);
    return TRUE;
}

LRESULT LBLDLG_LatBuckLenDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == moduleui::ICM_NOTIFY_SELECT || message == moduleui::ICM_NOTIFY_DBLCLK) {
        // Picture messages that arrive after the dialog has ended, or from another control, are
        // consumed here and do not reach the base class.
        if (closed_ || LOWORD(wParam) != kMenuControl) return 0;
        return message == moduleui::ICM_NOTIFY_SELECT ? OnPictureSelect(wParam, lParam) : OnPictureDblClk(wParam, lParam);
    }
    return CTRL_CDialog::WindowProc(message, wParam, lParam);
}

LRESULT LBLDLG_LatBuckLenDlg::OnPictureSelect(WPARAM, LPARAM lParam)
{
    // Reads the typed factor first; otherwise the UpdateData(FALSE) at the end would overwrite it
    // with an older value.
    UpdateData(TRUE);
    const auto item = static_cast<SHORT>(LOWORD(lParam));
    if (IsUserFactor(item)) {
        // Written as a negated comparison so that NaN is replaced as well as zero and negative
        // values: 0.0 becomes 1.0, while 0.7 stays.
        if (!(factor_ > 0.0)) factor_ = 1.0;
        EnableFactor(TRUE);
        if (CWnd* edit = GetDlgItem(kFactorEdit)) edit->SetFocus();
    } else {
        EnableFactor(FALSE);
        selection_ = item;
        factor_ = CaseFactor(item);
        // The case's factor goes to the edit first, so that closing for the points editor
        // stores it rather than the factor of the case before.
        UpdateData(FALSE);
        if (OnSelectLengthType() != 0) return 0;
    }
    UpdateData(FALSE);
    return 0;
}

LRESULT LBLDLG_LatBuckLenDlg::OnPictureDblClk(WPARAM, LPARAM)
{
    // A nonzero result means the dialog has already been closed, so OnOK must not end it a second
    // time.
    if (OnSelectLengthType() == 0) OnOK();
    return 0;
}

void LBLDLG_LatBuckLenDlg::OnOK()
{
    UpdateData(TRUE);
    TransferData(1);
    CopyToCaller();
    CDialog::OnOK();
}

void LBLDLG_LatBuckLenDlg::EnableFactor(BOOL enable)
{
    if (CWnd* edit = GetDlgItem(kFactorEdit)) edit->EnableWindow(enable);
}

// Empties list 3 or 4 in the working copy only; the caller's record changes when CopyToCaller next
// runs.
void LBLDLG_LatBuckLenDlg::ClearFlangePoints() { ClearPointList(workingRecord_, PointList()); }

void LBLDLG_LatBuckLenDlg::CopyToCaller()
{
    if (callerRecord_ != nullptr) *callerRecord_ = workingRecord_;
}

}  // namespace codeui
