// CNFDLG_CalcConfDlg: woodpol's calculation configuration on the framework's dialog (template
// 12060, item 2 in check box 2066), over a view of woodpol's own record. OK stores the view into
// the record and confirms the edit; the points the calculation-points dialog accepted stay
// whatever the end. Button 2296 hands the dialog's window to the host.
#pragma once

#include "common/codefw/calc_config_record.h"
#include "common/codefw/dialog_profiles.h"
#include "common/codeui/cnfdlg_calc_conf_dlg.h"
#include "hostapi/host_calc_config.h"
#include "modules/woodpol/config/pn_calc_config_record.h"

namespace woodpol {

// The dialog's own view of the record, made before the framework's dialog that edits it.
struct PnCalcConfigView {
    explicit PnCalcConfigView(const CalcConfigRecord& record);
    codefw::CalcConfigRecord view;
};

class CNFDLG_CalcConfDlg : private PnCalcConfigView, public codeui::CNFDLG_CalcConfDlg {
public:
    static constexpr int kTemplateId = 12060;
    static constexpr int kNotifyButton = 2296;
    static constexpr int kPointsButton = 12066;

    // record and context outlive the dialog.
    CNFDLG_CalcConfDlg(HWND parentWindow, CalcConfigRecord* record, codefw::ModuleContext* context);

    // The framework's commands first; then the points the user accepted go to the record, and
    // the notification button notifies the host, whose answer the dialog does not read.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void TransferOwnData(int toRecord) override;

private:
    CalcConfigRecord* record_;
    codefw::ModuleContext* context_;
};

// The framework's table of woodpol's configuration dialog.
extern const codefw::CalcConfigProfile kPnCalcConfigProfile;

// Runs the dialog modal on record; the run's result, 0 when it could not be shown.
INT_PTR RunCalcConfDialog(HWND parent, CalcConfigRecord& record, codefw::ModuleContext& context);

// The code service's slot 11: the record read from the host, edited in the dialog and written
// back (EditPnCalcConfig).
LONG EditCalcConfigInDialog(HWND parent, HostCalcConfig* config, HostDataStream* stream,
                            codefw::ModuleContext& context);

}  // namespace woodpol
