// The host's model of the members adjoining a member, over the frame of a member model.
//
// Slot 7 selects the plane (axis 1 about y, 2 about z) and the member; it fails (E_FAIL) for a
// member other than the model's, a plane the frame does not model, or a model without a frame,
// and answers E_INVALIDARG for another axis code. A failed selection forgets the previous one.
// The other slots answer for the selection and E_FAIL without one; a member index outside
// 1..count answers E_INVALIDARG, null out pointers E_POINTER.
// Every chain is made once with the model and handed out with a reference of its own, so a test
// can inject faults into a chain and see its calls; the chain's out argument is not logged.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "host/objects/adjoin_chain.h"
#include "host/objects/call_log.h"
#include "host/objects/member_model.h"
#include "hostapi/host_adjoin_model.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace host {

class AdjoinModel : public platform::ComClass<HostAdjoinModel> {
public:
    using Interface = HostAdjoinModel;
    enum Slot : int {
        SlotSelectMember = 7,
        SlotGetAligned,
        SlotGetStartX,
        SlotGetStartY,
        SlotGetEndX,
        SlotGetEndY,
        SlotGetAngle,
        SlotGetStartRelease,
        SlotGetEndRelease,
        SlotGetStartSupport,
        SlotGetEndSupport,
        SlotGetStartMemberCount,
        SlotGetEndMemberCount,
        SlotGetSpanCount,
        SlotGetStartMember,
        SlotGetEndMember,
    };
    enum class End { Start, End };

    CallLog& Log() { return log_; }
    // The host's member; not a call of the module, so not logged. Makes the chains of every
    // plane; throws std::bad_alloc when one cannot be made.
    void SetModel(std::shared_ptr<const MemberModel> model);
    // The chain of adjoining member index (1-based) at one end in the plane of axis, or null;
    // borrowed, held by the model.
    AdjoinChain* ChainAt(LONG axis, End end, LONG index) const;

    HRESULT SelectMember(LONG axis, LONG member) override;
    HRESULT GetAligned(LONG* aligned) override;
    HRESULT GetStartX(double* x) override;
    HRESULT GetStartY(double* y) override;
    HRESULT GetEndX(double* x) override;
    HRESULT GetEndY(double* y) override;
    HRESULT GetAngle(double* angle) override;
    HRESULT GetStartRelease(LONG* release) override;
    HRESULT GetEndRelease(LONG* release) override;
    HRESULT GetStartSupport(LONG* support) override;
    HRESULT GetEndSupport(LONG* support) override;
    HRESULT GetStartMemberCount(LONG* count) override;
    HRESULT GetEndMemberCount(LONG* count) override;
    HRESULT GetSpanCount(LONG* count) override;
    HRESULT GetStartMember(LONG index, HostAdjoinChain** chain) override;
    HRESULT GetEndMember(LONG index, HostAdjoinChain** chain) override;

private:
    using ChainKey = std::tuple<LONG, End, LONG>;  // axis, end, index

    // A value of the selected plane, chosen by pick.
    template <class T, class Pick>
    HRESULT Answer(int slot, T* out, const Pick& pick);
    HRESULT CountOf(int slot, End end, LONG* count);
    HRESULT GiveChain(int slot, End end, LONG index, HostAdjoinChain** chain);
    static const AdjoinNodeValues& NodeOf(const AdjoinPlaneValues& plane, End end)
    {
        return end == End::Start ? plane.start : plane.end;
    }

    std::shared_ptr<const MemberModel> model_;
    std::map<ChainKey, platform::ComPtr<AdjoinChain>> chains_;
    LONG selectedAxis_ = 0;
    const AdjoinPlaneValues* selected_ = nullptr;
    CallLog log_;
};

}  // namespace host
