/*
 * Serves the frame of a member model to the module, one selected plane at a time. SetModel builds
 * a chain object for each adjoining member and files it under axis, end and 1-based index;
 * SelectMember then picks the plane that the getters read and whose axis GiveChain uses for its
 * lookup. The selection is a raw pointer into the frame, kept valid by the shared ownership in
 * model_.
 */
#include "host/objects/adjoin_model.h"

#include <utility>

#include "host/objects/host_object.h"
#include "host/objects/serve_value.h"

namespace host {

void AdjoinModel::SetModel(std::shared_ptr<const MemberModel> model)
{
    model_ = std::move(model);
    // Both parts of the selection are dropped together, as selected_ may point into the model just
    // released.
    selected_ = nullptr;
    selectedAxis_ = 0;
    // Releases only the model's own references. A chain the module still holds lives on with its
    // own copy of the elements.
    chains_.clear();
    // Without a frame there are no chains, and SelectMember answers E_FAIL for axis 1 or 2.
    if (!model_ || !model_->frame) return;
    for (const auto& [axis, plane] : model_->frame->planes) {
        for (End end : {End::Start, End::End}) {
            const AdjoinNodeValues& node = NodeOf(plane, end);
            for (std::size_t i = 0; i < node.members.size(); ++i) {
                platform::ComPtr<AdjoinChain> chain = MakeHostObject<AdjoinChain>();
                chain->SetElements(node.members[i]);
                // Keys count from 1 as the module does: members[0] is filed under index 1, so an
                // index needs no shifting in ChainAt.
                chains_.emplace(ChainKey{axis, end, static_cast<LONG>(i + 1)}, std::move(chain));
            }
        }
    }
}

AdjoinChain* AdjoinModel::ChainAt(LONG axis, End end, LONG index) const
{
    // An index of 0, a negative one or one past the count is simply not in the map, so no separate
    // range check is needed.
    auto found = chains_.find(ChainKey{axis, end, index});
    return found == chains_.end() ? nullptr : found->second.Get();
}

template <class T, class Pick>
HRESULT AdjoinModel::Answer(int slot, T* out, const Pick& pick)
{
    return ServeFromRecord(log_, slot, out, selected_, pick);
}

HRESULT AdjoinModel::SelectMember(LONG axis, LONG member)
{
    return log_.Serve(SlotSelectMember, [&] {
        // Cleared before the checks, so that a refused selection cannot leave the getters
        // answering for the earlier plane.
        selected_ = nullptr;
        selectedAxis_ = 0;
        if (axis != 1 && axis != 2) return E_INVALIDARG;
        // The model describes a single member, so another number fails even when the requested
        // plane exists.
        if (!model_ || !model_->frame || member != model_->memberNumber) return E_FAIL;
        auto plane = model_->frame->planes.find(axis);
        if (plane == model_->frame->planes.end()) return E_FAIL;
        selected_ = &plane->second;
        selectedAxis_ = axis;
        return S_OK;
    }, axis, member);
}

HRESULT AdjoinModel::GetAligned(LONG* aligned)
{
    return Answer(SlotGetAligned, aligned, [](const AdjoinPlaneValues& p) { return p.aligned; });
}

HRESULT AdjoinModel::GetStartX(double* x)
{
    return Answer(SlotGetStartX, x, [](const AdjoinPlaneValues& p) { return p.start.x; });
}

HRESULT AdjoinModel::GetStartY(double* y)
{
    return Answer(SlotGetStartY, y, [](const AdjoinPlaneValues& p) { return p.start.y; });
}

HRESULT AdjoinModel::GetEndX(double* x)
{
    return Answer(SlotGetEndX, x, [](const AdjoinPlaneValues& p) { return p.end.x; });
}

HRESULT AdjoinModel::GetEndY(double* y)
{
    return Answer(SlotGetEndY, y, [](const AdjoinPlaneValues& p) { return p.end.y; });
}

HRESULT AdjoinModel::GetAngle(double* angle)
{
    return Answer(SlotGetAngle, angle, [](const AdjoinPlaneValues& p) { return p.angle; });
}

HRESULT AdjoinModel::GetStartRelease(LONG* release)
{
    return Answer(SlotGetStartRelease, release, [](const AdjoinPlaneValues& p) { return p.start.release; });
}

HRESULT AdjoinModel::GetEndRelease(LONG* release)
{
    return Answer(SlotGetEndRelease, release, [](const AdjoinPlaneValues& p) { return p.end.release; });
}

HRESULT AdjoinModel::GetStartSupport(LONG* support)
{
    return Answer(SlotGetStartSupport, support, [](const AdjoinPlaneValues& p) { return p.start.support; });
}

HRESULT AdjoinModel::GetEndSupport(LONG* support)
{
    return Answer(SlotGetEndSupport, support, [](const AdjoinPlaneValues& p) { return p.end.support; });
}

HRESULT AdjoinModel::CountOf(int slot, End end, LONG* count)
{
    // Counts the same vector SetModel built the chains from, so the indexes 1 to this count are
    // the ones GiveChain finds.
    return Answer(slot, count,
                  [end](const AdjoinPlaneValues& p) { return static_cast<LONG>(NodeOf(p, end).members.size()); });
}

HRESULT AdjoinModel::GetStartMemberCount(LONG* count) { return CountOf(SlotGetStartMemberCount, End::Start, count); }
HRESULT AdjoinModel::GetEndMemberCount(LONG* count) { return CountOf(SlotGetEndMemberCount, End::End, count); }

HRESULT AdjoinModel::GetSpanCount(LONG* count)
{
    return Answer(SlotGetSpanCount, count, [](const AdjoinPlaneValues& p) { return p.spans; });
}

HRESULT AdjoinModel::GiveChain(int slot, End end, LONG index, HostAdjoinChain** chain)
{
    // Done before the call is served, so the caller holds null whenever the call fails.
    if (chain) *chain = nullptr;
    return log_.Serve(slot, [&] {
        if (!chain) return E_POINTER;
        if (!selected_) return E_FAIL;
        // Repeated requests get the same object, and with it the element selected earlier: a
        // caller that left chain 1 at its third element finds it there again.
        AdjoinChain* found = ChainAt(selectedAxis_, end, index);
        if (!found) return E_INVALIDARG;
        // The caller releases this reference; the one in chains_ stays with the model, so the
        // chain outlives the caller's Release.
        found->AddRef();
        *chain = found;
        return S_OK;
    }, index);
}

HRESULT AdjoinModel::GetStartMember(LONG index, HostAdjoinChain** chain)
{
    return GiveChain(SlotGetStartMember, End::Start, index, chain);
}

HRESULT AdjoinModel::GetEndMember(LONG index, HostAdjoinChain** chain)
{
    return GiveChain(SlotGetEndMember, End::End, index, chain);
}

}  // namespace host
