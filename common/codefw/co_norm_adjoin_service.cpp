// The adjoin service object: its interface slots.
#include "common/codefw/co_norm_adjoin_service.h"

#include <cmath>

#include "common/codefw/buck_axis_host.h"
#include "common/codefw/code_module.h"
#include "common/modulecore/com_guard.h"
#include "common/modulecore/out_value.h"
#include "platform/ui/cwnd.h"

namespace codefw {
namespace {

constexpr LONG kHostAxisFirst = 1;
constexpr LONG kHostAxisSecond = 2;

}  // namespace

// Leaves computation_ empty until Construct fills it; the slots below use it unchecked, so
// construction must have succeeded before any of them is called.
CoNormAdjoinService::CoNormAdjoinService() = default;
// Members are destroyed in reverse order of declaration, so hostTool_ must stay declared after
// computation_ to be released first.
CoNormAdjoinService::~CoNormAdjoinService() = default;

HRESULT CoNormAdjoinService::GetAxis(LONG* axis)
{
    // The input counts axes from 0 and the host from 1: input 1 gives 2, any other value gives 1.
    return modulecore::Give(axis, computation_->input.axis == 1 ? kHostAxisSecond : kHostAxisFirst);
}

HRESULT CoNormAdjoinService::GetDiagramKind(LONG* kind)
{
    return modulecore::Give(kind,
                            DiagramKindOf(ThisModuleDefinition().adjoining, computation_->input.bucklingType));
}

HRESULT CoNormAdjoinService::GetBucklingData(HostBucklingData** data)
{
    return modulecore::Guarded([&] {
        if (!data) return E_POINTER;
        *data = nullptr;
        if (!ConnectHost()) return E_FAIL;
        return hostTool_.CopyTo(data);
    });
}

HRESULT CoNormAdjoinService::Show(LONG refresh)
{
    return modulecore::Guarded([&] {
        // Run leaves the window hidden after a successful tool run, so it is shown here whatever
        // refresh says. The read uses only a tool already held and does not connect to the host.
        if (ownerWindow_) ownerWindow_->ShowWindow(SW_SHOW);
        // The edited data reach the caller's record only when read whole.
        if (refresh != 0 && hostTool_ && ownerBlock_) TryReadBuckAxisFromHost(hostTool_.Get(), *ownerBlock_, ownerOptions_);
        return S_OK;
    });
}

// Like the next two slots, only stores its value; nothing is computed until GetLengthFactor is
// called.
HRESULT CoNormAdjoinService::PutValue1(double length)
{
    computation_->memberLength = length;
    return S_OK;
}

HRESULT CoNormAdjoinService::PutValue2(double stiffnessY)
{
    computation_->stiffnessY = stiffnessY;
    return S_OK;
}

HRESULT CoNormAdjoinService::PutValue3(double stiffnessZ)
{
    computation_->stiffnessZ = stiffnessZ;
    return S_OK;
}

HRESULT CoNormAdjoinService::GetCanCompute(LONG* can, LONG* first, LONG* second)
{
    const HostComputeDescription* described = ThisModuleDefinition().adjoining.hostCompute;
    // Without a description only can is written: first and second keep their values and may be
    // null.
    if (!described) return modulecore::Give(can, LONG{1});
    if (!can || !first || !second) return E_POINTER;
    const ADJOIN_Input& input = computation_->input;
    // A buckling type missing from the table gives null and is answered with otherKind.
    const LONG* kind = KindOfType(described->kinds, input.bucklingType);
    *can = described->first;
    *first = kind ? *kind : described->otherKind;
    *second = input.sway;
    // The flag given as second is factorGiven when the axis was bound through the five-value
    // SetInput.
    return S_OK;
}

HRESULT CoNormAdjoinService::GetLengthFactor(double* factor)
{
    return modulecore::Guarded([&] {
        if (!factor) return E_POINTER;
        if (!ConnectHost()) return E_FAIL;
        // A failed read leaves the block as it was; the factor is computed all the same. A module
        // whose record keeps axis options reads them with the block.
        TryReadBuckAxisFromHost(hostTool_.Get(), computation_->block,
                                ownerOptions_ ? &computation_->axisOptions : nullptr);
        // A finite 0.7 is handed on with S_OK; a NaN or infinity becomes 0.0 with
        // kFactorNotComputable, so the caller never receives a non-finite factor.
        const double computed = computation_->ComputeBucklingFactor();
        *factor = std::isfinite(computed) ? computed : 0.0;
        return std::isfinite(computed) ? S_OK : kFactorNotComputable;
    });
}

}  // namespace codefw
