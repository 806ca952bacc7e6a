// Calculate: the working copy, once valid, becomes the holder's input; the checks run on it
// and the host is handed the results object to show them again.
#include "common/timberfw/drw_main.h"

#include "common/timberfw/drw_common.h"
#include "common/timberfw/drw_input_check.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "common/timberfw/module_catalogues.h"
#include "common/timberfw/timber_module.h"
#include "hostapi/iqdsn_memb_res.h"
#include "platform/com/comptr.h"

namespace timberfw {
namespace {

constexpr LONG kRecalculatedResults = 1;

}  // namespace

// A value a page refused stops here: its message was shown, and the checks never run on values
// no longer on screen.
void DRW_Main::OnCalculate()
{
    BeginWaitCursor();
    if (!CollectPages()) {
        EndWaitCursor();
        return;
    }
    const int invalid =
        checks_ ? checks_->DetailChecks_Validate(copy_) : DetailInputMessage(copy_, context_.HostData());
    if (invalid != 0) {
        ShowBadInput(static_cast<UINT>(invalid));
        return;
    }
    *input_ = copy_;
    if (checks_) {
        checks_->SetInput(input_);
        // A refusal of the run keeps the new input and shows why; the host is not told.
        if (const int refused = checks_->DetailChecks_Run(); refused != 0) {
            ShowBadInput(static_cast<UINT>(refused));
            return;
        }
    }
    HandResultsToHost();
    EndWaitCursor();
}

// Only when the host names its language: the library is loaded for it afresh.
void DRW_Main::ShowBadInput(UINT text)
{
    LONG language = 0;
    if (!ThisModule().Host().GetLanguage(&language)) {
        EndWaitCursor();
        return;
    }
    context_.BuildLangDllPath(language);
    EndWaitCursor();
    if (!ThisCatalogues().detailRefusalTitled) {
        MessageBox(context_.LoadResText(text).c_str(), nullptr, MB_OK);
        return;
    }
    CString title;
    GetWindowText(title);
    MessageBox(context_.LoadResText(text).c_str(), title.Str().c_str(), MB_OK | MB_ICONERROR);
}

void DRW_Main::HandResultsToHost()
{
    HostClientSite* client = ThisModule().Host().Get();
    if (!client || !results_) return;
    platform::ComPtr<IDispatch> dispatch;
    if (FAILED(results_->QueryInterface(IID_IDispatch, dispatch.OutVoid())) || !dispatch) return;
    client->TakeResults(kRecalculatedResults, dispatch.Get());
}

}  // namespace timberfw
