// TRSDLG_TorsionDlg: the torsion of a manual verification. It shows the torsion moment and the
// two torsion values of the calculation configuration in moment units; only the moment can be
// changed. The caller sets the three values before the run and reads them after.
#pragma once

#include "common/codefw/module_context.h"
#include "common/moduleui/ctrl_cdialog.h"
#include "platform/ui/afxwin.h"

namespace codeui {

class TRSDLG_TorsionDlg : public moduleui::CTRL_CDialog {
public:
    static constexpr int kTemplateId = 1016;

    TRSDLG_TorsionDlg(CWnd* parent, codefw::ModuleContext* context);
    ~TRSDLG_TorsionDlg() override = default;

    BOOL OnInitDialog() override;
    void OnOK() override;

    double torsionMoment = 0.0;  // 1047
    double torsionValue1 = 0.0;  // 1049
    double torsionValue2 = 0.0;  // 1052

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void ExchangeValue(CDataExchange* exchange, int editId, double& value, CEdit& edit);

    CEdit momentEdit_;
    CEdit value1Edit_;
    CEdit value2Edit_;
};

}  // namespace codeui
