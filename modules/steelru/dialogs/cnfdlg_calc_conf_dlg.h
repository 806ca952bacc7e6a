// steelru's calculation configuration: the framework's dialog with steelru's profile (GammaN in
// edit 1008, PlasticAllowed in check 2066), and the limit-slenderness part kept as the dialog's
// own copy: shown as "Lam,max = " texts, edited in the limit-slenderness dialog (button 1036),
// stored into the record with OK.
#pragma once

#include "common/codeui/cnfdlg_calc_conf_dlg.h"
#include "modules/steelru/dialogs/limit_slend_settings.h"

namespace steelru {

class CNFDLG_CalcConfDlg : public codeui::CNFDLG_CalcConfDlg {
public:
    static constexpr int kLimitSlendButton = 1036;
    static constexpr int kCompressionLimit = 1484;
    static constexpr int kTensionLimit = 1485;

    // variant 0: as the code service runs it; 1: from the manual verification. record and
    // context outlive the dialog.
    CNFDLG_CalcConfDlg(HWND parentWindow, codefw::CalcConfigRecord* record, codefw::ModuleContext* context,
                       int variant);

    BOOL OnInitDialog() override;
    // The framework's commands first; the limit-slenderness button runs its dialog on the copy.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void ShowLimitSlenderness();

    const LimitSlendSettings& Limits() const { return limits_; }

protected:
    void TransferOwnData(int toRecord) override;

private:
    codefw::CalcConfigRecord* record_;
    codefw::ModuleContext* context_;
    LimitSlendSettings limits_;
};

// Runs the dialog modal on record (variant 0), as the code service does; the run's result.
INT_PTR RunCalcConfigurationDialog(HWND parent, codefw::CalcConfigRecord& record, codefw::ModuleContext& context);

}  // namespace steelru
