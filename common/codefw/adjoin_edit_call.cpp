/*
 * Ties a caller's record to the host's tool for one axis. Setup creates the service, asks it for
 * the tool and binds the record's block, Run works on that binding, and Release undoes it. The
 * service pointer holds the reference and own_ only borrows the same object.
 */
#include "common/codefw/adjoin_edit_call.h"

#include <cstddef>

#include "common/codefw/adjoin_service_access.h"
#include "common/codefw/buck_axis_host.h"
#include "common/codefw/co_norm_adjoin_service.h"
#include "platform/com/cocreate.h"

namespace codefw {

AdjoinEditCall::AdjoinEditCall(const AdjoinServiceClass& serviceClass) : serviceClass_(serviceClass) {}

AdjoinEditCall::~AdjoinEditCall()
{
    Release();
}

void AdjoinEditCall::Setup(CWnd* owner, int axis, DefinitionRecord* record)
{
    // Unbinds any earlier record first, so no early return below leaves an old binding.
    Release();
    if (!serviceClass_.clsid) return;
    if (FAILED(CoCreateInstance(*serviceClass_.clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                                IQDsnAdjoinService::iid, service_.OutVoid())) ||
        !service_) {
        service_.Reset();
        return;
    }
    // Set before the tool is requested, so if that request fails Run still asks the service
    // instead of answering 1.
    own_ = OwnAdjoinService(service_.Get(), serviceClass_.moduleKey);
    platform::ComPtr<HostBucklingData> tool;
    if (FAILED(service_->GetBucklingData(tool.Out())) || !tool) return;
    if (!own_ || !record) return;
    const int bound = axis == 1 ? 1 : 0;
    const RecordParts& parts = record->Parts();
    BuckAxisBlock* block = parts.buckAxes[static_cast<std::size_t>(bound)];
    if (!block) return;
    const ADJOIN_Input input =
        AdjoinInputOfAxis(bound, AsConst(parts), serviceClass_.inputFlag, FactorGivenOfRecord(AsConst(parts)));
    AxisOptions* options = parts.axisOptions[static_cast<std::size_t>(bound)];
    WriteBuckAxisToHost(*block, tool.Get(), options);
    own_->SetInput(&input, block, owner, nullptr, options);
}

LONG AdjoinEditCall::Run()
{
    return own_ ? own_->Run() : 1;
}

void AdjoinEditCall::Release()
{
    // Must precede the reset, which may drop the last reference to the object own_ points to.
    if (own_) own_->SetInput(nullptr, nullptr, nullptr, nullptr);
    own_ = nullptr;
    service_.Reset();
}

}  // namespace codefw
