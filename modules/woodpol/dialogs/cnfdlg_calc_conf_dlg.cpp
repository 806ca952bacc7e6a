#include "modules/woodpol/dialogs/cnfdlg_calc_conf_dlg.h"

#include "modules/woodpol/config/pn_calc_config_exchange.h"
#include "modules/woodpol/dialogs/pn_calc_config_view.h"

namespace woodpol {
namespace {

using PnConfigView = codefw::CalcConfigRecord;

// In the order of the data exchange; every box but the report options 15 to 20 is in every
// template.
constexpr codefw::CalcConfigCheck kPnConfigChecks[] = {
    {2314, true, false, [](PnConfigView& r) -> LONG& { return r.option4; }},
    {1052, true, false, [](PnConfigView& r) -> LONG& { return r.option1; }},
    {2187, true, false, [](PnConfigView& r) -> LONG& { return r.option14; }},
    {2065, true, false, [](PnConfigView& r) -> LONG& { return r.option3; }},
    {2066, true, false, &Item2Of},
    {2397, false, true, [](PnConfigView& r) -> LONG& { return r.options15to20[0]; }},
    {2398, false, true, [](PnConfigView& r) -> LONG& { return r.options15to20[1]; }},
    {2399, false, true, [](PnConfigView& r) -> LONG& { return r.options15to20[2]; }},
    {2401, false, true, [](PnConfigView& r) -> LONG& { return r.options15to20[3]; }},
    {2402, false, true, [](PnConfigView& r) -> LONG& { return r.options15to20[4]; }},
    {2403, false, true, [](PnConfigView& r) -> LONG& { return r.options15to20[5]; }},
};

}  // namespace

// The same template wherever the dialog is opened; the limit slenderness in edit 1099.
constinit const codefw::CalcConfigProfile kPnCalcConfigProfile{
    .templateCalculation = CNFDLG_CalcConfDlg::kTemplateId,
    .templateVerification = CNFDLG_CalcConfDlg::kTemplateId,
    .checks = kPnConfigChecks,
    .countSpin = 1097,
    .countEdit = 1098,
    .value2Edit = 1007,
    .value1Edit = 1099,
    .choiceRadio = 1053,
    .entryCombo = 2210,
    .pointsButton = CNFDLG_CalcConfDlg::kPointsButton,
};

PnCalcConfigView::PnCalcConfigView(const CalcConfigRecord& record) : view(DialogViewOf(record)) {}

CNFDLG_CalcConfDlg::CNFDLG_CalcConfDlg(HWND parentWindow, CalcConfigRecord* record,
                                       codefw::ModuleContext* context)
    : PnCalcConfigView(*record),
      codeui::CNFDLG_CalcConfDlg(parentWindow, &view, context, 0),
      record_(record),
      context_(context)
{
}

void CNFDLG_CalcConfDlg::TransferOwnData(int toRecord)
{
    if (toRecord == 0) return;
    TakeDialogView(view, *record_);
    ConfirmEdit(*record_);
}

BOOL CNFDLG_CalcConfDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    codeui::CNFDLG_CalcConfDlg::OnCommand(wParam, lParam);
    if (HIWORD(wParam) != BN_CLICKED) return TRUE;
    if (LOWORD(wParam) == kPointsButton) record_->Points = view.points;
    // A host that fails the notification ends neither the dialog nor itself.
    if (LOWORD(wParam) == kNotifyButton && context_ != nullptr) static_cast<void>(context_->NotifyHostWindow(m_hWnd));
    return TRUE;
}

INT_PTR RunCalcConfDialog(HWND parent, CalcConfigRecord& record, codefw::ModuleContext& context)
{
    CNFDLG_CalcConfDlg dialog(parent, &record, &context);
    return dialog.Run();
}

LONG EditCalcConfigInDialog(HWND parent, HostCalcConfig* config, HostDataStream* stream,
                            codefw::ModuleContext& context)
{
    return EditPnCalcConfig(&RunCalcConfDialog, parent, config, stream, context);
}

}  // namespace woodpol
