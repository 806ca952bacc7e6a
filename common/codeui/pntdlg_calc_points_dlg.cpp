/*
 * Edits the caller's calculation-point settings through members that mirror the controls. The
 * checks and the radio group travel by UpdateData(), while the positions text is read and set
 * directly in TransferData(), so both calls are needed in each direction. The position mode
 * decides the scale between shown and stored numbers and therefore has to be current before the
 * list is formatted, checked or parsed.
 */
#include "common/codeui/pntdlg_calc_points_dlg.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "common/codeui/framework_dialog_policy.h"
#include "common/modulecore/number_lists.h"

namespace codeui {
namespace {

constexpr int kTemplateId = 12042;
constexpr int kFirstOptionCheck = 2187;
constexpr int kPositionsEdit = 2194;
constexpr int kModeRadio = 2195;
constexpr int kMemberLength = 5;
constexpr LONG kAbsolute = 1;

bool IsMode(LONG mode) { return mode == 0 || mode == kAbsolute; }

}  // namespace

PNTDLG_CalcPointsDlg::PNTDLG_CalcPointsDlg(CWnd* parent, codefw::CalcPointsSettings* settings,
                                           codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, LanguageOf(context), FrameworkDialogPolicy()), parent_(parent), settings_(settings), context_(context)
{
}

int PNTDLG_CalcPointsDlg::RunModal()
{
    const codefw::DialogTemplate* found = context_ ? context_->DialogTemplateOf(kTemplateId) : nullptr;
    if (!found) return 0;
    InitModalIndirect(found, parent_);
    DoModal();
    return 1;
}

void PNTDLG_CalcPointsDlg::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, kPositionsEdit, positionsEdit_);
    // The checks need consecutive control ids in the order of the options: index 0 is 2187 and
    // index 6 is 2193.
    for (std::size_t i = 0; i < pointOptions_.size(); ++i)
        DDX_Check(exchange, kFirstOptionCheck + static_cast<int>(i), pointOptions_[i]);
    DDX_Radio(exchange, kModeRadio, positionMode_);
    // Has to follow the radio's exchange. PositionScale() reads positionMode_, and on saving that
    // holds the user's new choice only after DDX_Radio has run.
    DDV_FiniteList(exchange, kPositionsEdit, PositionScale());
}

BOOL PNTDLG_CalcPointsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

BOOL PNTDLG_CalcPointsDlg::OnCommand(WPARAM wParam, LPARAM lParam) { return CDialog::OnCommand(wParam, lParam); }

LRESULT PNTDLG_CalcPointsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CDialog::WindowProc(message, wParam, lParam);
}

void PNTDLG_CalcPointsDlg::TransferData(int toSettings)
{
    codefw::CalcPointsSettings& s = *settings_;
    if (toSettings == 0) {
        // A stored mode other than 0 or 1 leaves positionMode_ as it is. The mode is set before
        // FormatPositions() below, which scales by it.
        if (IsMode(s.absolutePositions)) positionMode_ = s.absolutePositions;
        for (std::size_t i = 0; i < pointOptions_.size(); ++i)
            pointOptions_[i] = static_cast<int>(s.options[i]);
        positionsText_ = FormatPositions(s.positions).c_str();
        SetDlgItemText(kPositionsEdit, positionsText_);
        return;
    }
    // A list the exchange refuses stores nothing.
    GetDlgItemText(kPositionsEdit, positionsText_);
    std::optional<std::vector<double>> positions = ParseNumberList(positionsText_.Str(), PositionScale());
    if (!positions) return;
    // Nothing in the settings is touched before the list has been parsed, so options, mode and
    // positions are stored together or not at all.
    for (std::size_t i = 0; i < pointOptions_.size(); ++i)
        s.options[i] = pointOptions_[i];
    if (IsMode(positionMode_)) s.absolutePositions = positionMode_;
    s.positions = std::move(*positions);
}

// Without a usable length unit lengths are shown as stored.
double PNTDLG_CalcPointsDlg::PositionScale()
{
    if (positionMode_ != kAbsolute) return 1.0;
    // Reading "1.0" as a member length gives the stored length of one display unit. If that is
    // 0.5, a stored 3 is shown as 6.
    const double unit = ParseValueWithUnit(kMemberLength, "1.0");
    // Zero, negative, vanishingly small and non-finite units are replaced by 1.0, which keeps the
    // scale usable as a divisor.
    return std::isfinite(unit) && unit > 1e-12 ? unit : 1.0;
}

std::string PNTDLG_CalcPointsDlg::FormatPositions(const std::vector<double>& positions)
{
    return modulecore::FormatScaledList(positions, PositionScale());
}

void PNTDLG_CalcPointsDlg::OnOK()
{
    // A refused list ends here: the dialog stays open and the caller's settings are unchanged.
    if (!UpdateData(TRUE)) return;
    TransferData(1);
    CDialog::OnOK();
}

void PNTDLG_CalcPointsDlg::OnCancel() { CDialog::OnCancel(); }

}  // namespace codeui
