/*
 * Edits six values of a member record through local copies: TransferData moves them between record
 * and members, DoDataExchange between members and controls. Opening goes from record to members to
 * controls. OK goes the other way with Refusal between the two steps, so the record is written
 * only after the checks have passed. A click on the tapered check reads and redisplays the
 * controls without touching the record.
 */
#include "modules/woodpol/dialogs/extdlg_ext_def_dlg.h"

#include "common/codeui/framework_dialog_policy.h"
#include "common/moduleui/module_ui_identity.h"
#include "common/moduleui/radio_exchange.h"
#include "platform/ui/data_exchange.h"

namespace woodpol {
namespace {

constexpr UINT kPnAngleRefused = 24636;
constexpr UINT kPnGammaRefused = 24660;
// The tapered beam's angle in degrees: above 0, at most 10.
constexpr double kPnMaxTaperAngle = 10.0;

}  // namespace

EXTDLG_ExtDefDlg::EXTDLG_ExtDefDlg(CWnd* parent, MembDefRecord* record, codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, codeui::LanguageOf(context), codeui::FrameworkDialogPolicy()),
      record_(record),
      context_(context)
{
}

BOOL EXTDLG_ExtDefDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    SetUnitType(kGammaEdit, kDimensionless);
    SetUnitType(kNetAreaEdit, kDimensionless);
    // The members must be loaded from the record before UpdateData(FALSE) shows them; that call
    // also enables or disables the taper controls.
    TransferData(0);
    UpdateData(FALSE);
    return TRUE;
}

void EXTDLG_ExtDefDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, kGammaEdit, gammaEdit_);
    DDX_FiniteUnitValue(exchange, kGammaEdit, gammaM0_);
    DDX_Control(exchange, kNetAreaEdit, netAreaEdit_);
    DDX_FiniteUnitValue(exchange, kNetAreaEdit, netArea_);
    DDX_Check(exchange, kTaperedCheck, tapered_);
    moduleui::DDX_RadioKept(exchange, kBothEdgesRadio, curveType_);
    DDX_Control(exchange, kAngleEdit, angleEdit_);
    DDX_Text(exchange, kAngleEdit, angle_);
    DDX_Check(exchange, kPipeCheck, pipe_);
    // Enabling happens only when values are shown, so a changed switch takes effect on the angle
    // and the radios through UpdateData(FALSE).
    if (exchange->m_bSaveAndValidate) return;
    for (int id : {kAngleEdit, kBothEdgesRadio, kOneEdgeRadio})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(tapered_ != 0 ? TRUE : FALSE);
}

// The switches show as set for any nonzero value and are stored as 0 or 1.
void EXTDLG_ExtDefDlg::TransferData(int direction)
{
    if (record_ == nullptr) return;
    MembDefRecord& r = *record_;
    if (direction == 1) {
        r.gammaM0 = gammaM0_;
        r.Anetto = netArea_;
        r.DoVerify = tapered_ != 0 ? 1 : 0;
        r.CurveType = static_cast<SHORT>(curveType_);
        r.CurveAngle = angle_;
        r.IsPipe = pipe_ != 0 ? 1 : 0;
        return;
    }
    gammaM0_ = r.gammaM0;
    netArea_ = r.Anetto;
    tapered_ = r.DoVerify != 0 ? 1 : 0;
    curveType_ = r.CurveType;
    angle_ = r.CurveAngle;
    pipe_ = r.IsPipe != 0 ? 1 : 0;
}

BOOL EXTDLG_ExtDefDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kTaperedCheck && HIWORD(wParam) == BN_CLICKED) {
        // A refused value stays on screen to be mended, and the switch as it was.
        if (ReadForClick(kTaperedCheck)) UpdateData(FALSE);
        return TRUE;
    }
    return CTRL_CDialog::OnCommand(wParam, lParam);
}

UINT EXTDLG_ExtDefDlg::Refusal() const
{
    // Written as a negated comparison so that a NaN, which fails every comparison, is refused
    // together with 0 and negative factors.
    if (!(gammaM0_ > 0.0)) return kPnGammaRefused;
    // With the check on, 10.0 passes while 0 and 10.5 are refused; with it off the angle is not
    // tested and is stored as it stands.
    if (tapered_ != 0 && !(angle_ > 0.0 && angle_ <= kPnMaxTaperAngle)) return kPnAngleRefused;
    return 0;
}

void EXTDLG_ExtDefDlg::ShowRefusal(UINT textId)
{
    std::string text;
    // A text that cannot be loaded still gives a message box, only an empty one, so OK does not
    // fail silently.
    if (context_ == nullptr || context_->LoadResString(textId, text) != 0) text.clear();
    MessageBox(text.c_str(), moduleui::GetCodeName(), MB_OK | MB_ICONERROR);
}

// A value that does not read as a number, or one refused, keeps the dialog open with nothing
// stored.
void EXTDLG_ExtDefDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (const UINT refusal = Refusal(); refusal != 0) {
        ShowRefusal(refusal);
        return;
    }
    TransferData(1);
    CDialog::OnOK();
}

}  // namespace woodpol
