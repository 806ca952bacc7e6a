#include "modules/steeljp/dialogs/trsdlg_torsion_dlg.h"

#include "common/codeui/framework_dialog_policy.h"
#include "platform/ui/data_exchange.h"

namespace codeui {
namespace {

constexpr int kMoment = 8;
constexpr int kMomentEdit = 1047;
constexpr int kValue1Edit = 1049;
constexpr int kValue2Edit = 1052;
constexpr int kUnitLabels[] = {1206, 1207, 1208};
// The two configuration values and their labels are shown, not edited, in this order.
constexpr int kShownOnly[] = {1051, 10500, 1049, 1207, 1054, 1053, 1052, 1208};

}  // namespace

TRSDLG_TorsionDlg::TRSDLG_TorsionDlg(CWnd* parent, codefw::ModuleContext* context)
    : CTRL_CDialog(kTemplateId, parent, LanguageOf(context), FrameworkDialogPolicy())
{
}

// A value the user cannot change is not read back from its rounded display.
void TRSDLG_TorsionDlg::ExchangeValue(CDataExchange* exchange, int editId, double& value, CEdit& edit)
{
    const CWnd* control = GetDlgItem(editId);
    const bool shownOnly = exchange->m_bSaveAndValidate && control && !control->IsWindowEnabled();
    if (!shownOnly) DDX_FiniteUnitValue(exchange, editId, value);
    DDX_Control(exchange, editId, edit);
}

void TRSDLG_TorsionDlg::DoDataExchange(CDataExchange* exchange)
{
    CTRL_CDialog::DoDataExchange(exchange);
    ExchangeValue(exchange, kMomentEdit, torsionMoment, momentEdit_);
    ExchangeValue(exchange, kValue1Edit, torsionValue1, value1Edit_);
    ExchangeValue(exchange, kValue2Edit, torsionValue2, value2Edit_);
}

BOOL TRSDLG_TorsionDlg::OnInitDialog()
{
    CTRL_CDialog::OnInitDialog();
    for (int edit : {kMomentEdit, kValue1Edit, kValue2Edit}) SetUnitType(edit, kMoment);
    for (int label : kUnitLabels) SetUnitLabel(label, kMoment);
    for (int id : kShownOnly) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    }
    UpdateData(FALSE);
    return TRUE;
}

void TRSDLG_TorsionDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    CDialog::OnOK();
}

}  // namespace codeui
