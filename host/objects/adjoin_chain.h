// One member adjoining a node of the checked member, as the host's adjoining-members model hands
// it out: a chain of elements walked from the node outwards.
//
// Elements are 1..count; slots 9 to 18 answer for the element slot 8 selected and E_FAIL before
// a selection; an index outside the chain or a support direction outside 1..3 answers
// E_INVALIDARG, null out pointers E_POINTER. The count is the chain's real count: a chain
// without an end mark is served as it is.
#pragma once

#include "host/objects/adjoin_frame.h"
#include "host/objects/call_log.h"
#include "hostapi/host_adjoin_chain.h"
#include "platform/com/comobject.h"

namespace host {

class AdjoinChain : public platform::ComClass<HostAdjoinChain> {
public:
    using Interface = HostAdjoinChain;
    enum Slot : int {
        SlotGetElementCount = 7,
        SlotSelectElement,
        SlotGetChainEnd,
        SlotGetAuxCode,
        SlotGetModulus,
        SlotGetX,
        SlotGetY,
        SlotGetInertia,
        SlotGetStartRelease,
        SlotGetEndRelease,
        SlotGetEndFixity,
        SlotGetSupport,
    };

    CallLog& Log() { return log_; }
    // The host's chain; not a call of the module, so not logged. Forgets the selection.
    void SetElements(AdjoinChainValues elements);

    HRESULT GetElementCount(LONG* count) override;
    HRESULT SelectElement(LONG index) override;
    HRESULT GetChainEnd(LONG* chainEnd) override;
    HRESULT GetAuxCode(LONG* code) override;
    HRESULT GetModulus(double* modulus) override;
    HRESULT GetX(double* x) override;
    HRESULT GetY(double* y) override;
    HRESULT GetInertia(double* inertia) override;
    HRESULT GetStartRelease(LONG* release) override;
    HRESULT GetEndRelease(LONG* release) override;
    HRESULT GetEndFixity(LONG* fixity) override;
    HRESULT GetSupport(LONG direction, LONG* restrained) override;

private:
    // A value of the selected element, chosen by pick.
    template <class T, class Pick>
    HRESULT Answer(int slot, T* out, const Pick& pick);

    AdjoinChainValues elements_;
    const AdjoinElementValues* selected_ = nullptr;
    CallLog log_;
};

}  // namespace host
