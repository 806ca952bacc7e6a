/*
 * Adds the limit slenderness to the framework's configuration dialog. The values live in limits_,
 * a copy taken from the record, and the button's dialog edits that copy, after which both texts
 * are rebuilt. TransferOwnData moves the copy to or from the record, so edits reach the record
 * only through it.
 */
#include "modules/steelru/dialogs/cnfdlg_calc_conf_dlg.h"

#include <string>

#include "modules/steelru/dialogs/lsldlg_limit_slend_dlg.h"

namespace steelru {
namespace {

constexpr const char* kLimitPrefix = "Lam,max = ";

}  // namespace

CNFDLG_CalcConfDlg::CNFDLG_CalcConfDlg(HWND parentWindow, codefw::CalcConfigRecord* record,
                                       codefw::ModuleContext* context, int variant)
    : codeui::CNFDLG_CalcConfDlg(parentWindow, record, context, variant),
      record_(record),
      context_(context),
      limits_(LimitSlendOf(*record))
{
}

BOOL CNFDLG_CalcConfDlg::OnInitDialog()
{
    codeui::CNFDLG_CalcConfDlg::OnInitDialog();
    ShowLimitSlenderness();
    return TRUE;
}

// Zero reloads the copy and drops unsaved edits; any other value stores it.
void CNFDLG_CalcConfDlg::TransferOwnData(int toRecord)
{
    if (toRecord == 0) {
        limits_ = LimitSlendOf(*record_);
    } else {
        StoreLimitSlend(limits_, *record_);
    }
}

void CNFDLG_CalcConfDlg::ShowLimitSlenderness()
{
    const std::string compression = kLimitPrefix + CompressionLimitText(limits_.compression);
    const std::string tension = kLimitPrefix + TensionLimitText(limits_.tension);
    SetDlgItemText(kCompressionLimit, compression.c_str());
    SetDlgItemText(kTensionLimit, tension.c_str());
}

BOOL CNFDLG_CalcConfDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base class sees every command first, the button's included.
    codeui::CNFDLG_CalcConfDlg::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == kLimitSlendButton && HIWORD(wParam) == BN_CLICKED) {
        LSLDLG_LimitSlendDlg limits(this, context_, &limits_);
        limits.Run(1);
        // Refreshed whatever Run returned, since the texts come from limits_ alone.
        ShowLimitSlenderness();
    }
    return TRUE;
}

INT_PTR RunCalcConfigurationDialog(HWND parent, codefw::CalcConfigRecord& record, codefw::ModuleContext& context)
{
    CNFDLG_CalcConfDlg dialog(parent, &record, &context, 0);
    return dialog.Run();
}

}  // namespace steelru
