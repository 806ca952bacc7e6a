// The adjoin service object: the module's buckling length factor of one axis of one member from
// the members adjoining its ends. The member calculation and the buckling dialog create it by
// its class identifier and bind it to one axis (SetInput); the host's adjoining-members tool,
// run through the host's buckling-data object (Run), talks back to it through its interface.
//
// The computation is the module's own, made through the module definition when the object is
// constructed; the object holds the host's buckling-data object with one reference from the
// first time it is reached until it is destroyed: the one its calculation hands it (the member's
// own), else the module's host client's (the dialogs, on the host's one user-interface thread).
// It can always compute (slot 14 answers 1), unless its module's host computes the factor
// (AdjoiningTypes::hostCompute): then slot 14 describes the bound axis.
#pragma once

#include <memory>

#include "common/codefw/adjoin_computation.h"
#include "common/codefw/adjoin_service_access.h"
#include "hostapi/host_buckling_data.h"
#include "hostapi/iqdsn_adjoin_service.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

class CWnd;

namespace codefw {

class ModuleContext;

// Slot 15's answer when the values bound to the service are made up and give no factor; the
// factor is left 0.0 (a host tool that ignores the answer computes no buckling from it).
inline constexpr HRESULT kFactorNotComputable = E_INVALIDARG;

// What a service object takes from its module.
struct AdjoinServiceModule {
    std::unique_ptr<AdjoinComputation> (*createAdjoin)() = nullptr;  // none: not creatable
    ModuleContext* context = nullptr;  // the module's; outlives the object; gives the host client
    const void* key = nullptr;         // the module's key (see IAdjoinServiceAccess)
};

class CoNormAdjoinService : public platform::ComClass<IQDsnAdjoinService, IAdjoinServiceAccess> {
public:
    CoNormAdjoinService();
    CoNormAdjoinService(const CoNormAdjoinService&) = delete;
    CoNormAdjoinService& operator=(const CoNormAdjoinService&) = delete;
    ~CoNormAdjoinService();  // the host tool goes first, then the computation

    // The computation of this module; E_FAIL when the module offers none.
    HRESULT FinalConstruct();

    HRESULT GetAxis(LONG* axis) override;
    HRESULT GetDiagramKind(LONG* kind) override;
    HRESULT GetBucklingData(HostBucklingData** data) override;
    HRESULT Show(LONG refresh) override;
    HRESULT PutValue1(double length) override;
    HRESULT PutValue2(double stiffnessY) override;
    HRESULT PutValue3(double stiffnessZ) override;
    HRESULT GetCanCompute(LONG* can, LONG* first, LONG* second) override;
    HRESULT GetLengthFactor(double* factor) override;

    CoNormAdjoinService* ServiceFor(const void* moduleKey) override;

    // Binds the service to one axis: copies input (kept when null), remembers the caller's
    // block, its axis options and window (none owned; null for none). With out, gives the
    // adjoining-member record (made when there is none); without, drops it.
    void SetInput(const ADJOIN_Input* input, BuckAxisBlock* ownerBlock, CWnd* ownerWindow, AdjoinData** out,
                  AxisOptions* ownerOptions = nullptr);
    // The five values of a module whose service describes an axis by whether the definition gives
    // its factor (axis 0 y, 1 z; factorGiven 1 when the axis's factor is not the marker -1.0; its
    // length type; the caller's block and window): the input's flag is factorGiven
    // (AdjoinInputFlag::factorGivenAtRead), and no adjoining-member record is kept.
    void SetInput(int axis, int factorGiven, SHORT type, BuckAxisBlock* ownerBlock, CWnd* ownerWindow);
    // The host's buckling-data object of the bound member, held from now on in place of the
    // host client's.
    void UseHostTool(HostBucklingData* tool) { hostTool_ = platform::ComPtr<HostBucklingData>(tool); }
    // Reaches the host's buckling-data object through the host client unless it is held;
    // whether it is held afterwards.
    bool ConnectHost();
    // Runs the host's adjoining-members tool for the bound axis with the owner window hidden:
    // 1 when the tool ran, 0 when it failed (the window is shown again) and without a
    // buckling-data object (nothing hidden): an answer that reads as a count, never an HRESULT.
    LONG Run();

    const AdjoinComputation& Computation() const { return *computation_; }

protected:
    // Makes the module's computation; E_FAIL when there is none.
    HRESULT Construct(const AdjoinServiceModule& module);

private:
    AdjoinServiceModule module_;
    std::unique_ptr<AdjoinComputation> computation_;
    BuckAxisBlock* ownerBlock_ = nullptr;
    AxisOptions* ownerOptions_ = nullptr;
    platform::ComPtr<HostBucklingData> hostTool_;
    CWnd* ownerWindow_ = nullptr;
};

}  // namespace codefw
