// The adjoin service object: its construction, its binding to one axis and the host's tool.
#include "common/codefw/co_norm_adjoin_service.h"

#include "common/codefw/module_context.h"
#include "hostapi/host_client_site.h"
#include "platform/ui/cwnd.h"

namespace codefw {

HRESULT CoNormAdjoinService::Construct(const AdjoinServiceModule& module)
{
    module_ = module;
    if (module_.createAdjoin) computation_ = module_.createAdjoin();
    return computation_ ? S_OK : E_FAIL;
}

CoNormAdjoinService* CoNormAdjoinService::ServiceFor(const void* moduleKey)
{
    return moduleKey != nullptr && moduleKey == module_.key ? this : nullptr;
}

void CoNormAdjoinService::SetInput(const ADJOIN_Input* input, BuckAxisBlock* ownerBlock, CWnd* ownerWindow,
                                   AdjoinData** out, AxisOptions* ownerOptions)
{
    if (input) computation_->input = *input;
    ownerBlock_ = ownerBlock;
    ownerOptions_ = ownerOptions;
    ownerWindow_ = ownerWindow;
    if (out)
        *out = &computation_->AttachAdjoinData();
    else
        computation_->DropAdjoinData();
}

void CoNormAdjoinService::SetInput(int axis, int factorGiven, SHORT type, BuckAxisBlock* ownerBlock,
                                   CWnd* ownerWindow)
{
    const ADJOIN_Input input{.axis = axis, .bucklingType = type, .bucklingLength = 0.0, .sway = factorGiven};
    SetInput(&input, ownerBlock, ownerWindow, nullptr);
}

bool CoNormAdjoinService::ConnectHost()
{
    if (hostTool_) return true;
    const platform::ComPtr<HostClientSite> client = module_.context ? module_.context->HostClient() : nullptr;
    if (client && FAILED(client->GetBucklingData(hostTool_.Out()))) hostTool_.Reset();
    return static_cast<bool>(hostTool_);
}

LONG CoNormAdjoinService::Run()
{
    if (!ConnectHost()) return 0;
    // The tool may let go of anything it was given; both stay until it returns.
    const platform::ComPtr<IQDsnAdjoinService> self(this);
    const platform::ComPtr<HostBucklingData> tool = hostTool_;
    if (ownerWindow_) ownerWindow_->ShowWindow(SW_HIDE);
    if (SUCCEEDED(tool->RunTool(self.Get()))) return 1;
    // A tool that did not run never shows the caller's window again.
    if (ownerWindow_) ownerWindow_->ShowWindow(SW_SHOW);
    return 0;
}

}  // namespace codefw
