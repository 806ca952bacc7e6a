// A small host model of adjoining members for tests: it answers from plain records, logs the
// slots it is called on, and fails a chosen slot on request.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "common/codefw/adjoin_data.h"
#include "hostapi/host_adjoin_chain.h"
#include "hostapi/host_adjoin_model.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace adjointest {

using codefw::AdjoinChain;
using codefw::AdjoinData;
using codefw::AdjoinElement;

// Creates a fake COM object and gives it with its one reference in holder.
template <class T>
T* CreateFake(platform::ComPtr<typename T::Interface>& holder)
{
    // The returned raw pointer owns nothing: it is valid only while holder, or a reference taken
    // over from it, keeps the object alive.
    platform::ComObject<T>::Create(nullptr, holder.Out());
    return static_cast<T*>(holder.Get());
}

class FakeAdjoinChain : public platform::ComClass<HostAdjoinChain> {
public:
    using Interface = HostAdjoinChain;

    ~FakeAdjoinChain()
    {
        // Pairs with the increment in FakeAdjoinModel::Chain; a chain built without a model has no
        // counter.
        if (live) --*live;
    }

    AdjoinChain elements;
    std::shared_ptr<int> live;  // count of chains the reader has not released yet
    // 0 switches the failure off, as the slots here start at 7.
    int failSlot = 0;           // this slot answers E_FAIL (on failElement, when set)
    LONG failElement = 0;
    // Only the answered count changes: with two elements and reportedCount 3, SelectElement(3)
    // still gives E_INVALIDARG.
    bool overrideCount = false; // answer reportedCount instead of the element count
    LONG reportedCount = 0;
    // Slots in call order, failed calls included.
    std::vector<int> calls;

    HRESULT GetElementCount(LONG* count) override
    {
        if (Fails(7)) return E_FAIL;
        *count = overrideCount ? reportedCount : static_cast<LONG>(elements.size());
        return S_OK;
    }
    HRESULT SelectElement(LONG index) override
    {
        if (Fails(8)) return E_FAIL;
        if (index < 1 || index > static_cast<LONG>(elements.size())) return E_INVALIDARG;
        // Reached only for an index from 1 to the element count, so a refused call leaves the
        // earlier selection in force.
        selected_ = index;
        return S_OK;
    }
    // Selected() is evaluated before Give runs, so a getter called with no element selected throws
    // and logs nothing.
    HRESULT GetChainEnd(LONG* v) override { return Give(9, v, Selected().chainEnd); }
    HRESULT GetAuxCode(LONG* v) override { return Give(10, v, Selected().auxCode); }
    HRESULT GetModulus(double* v) override { return Give(11, v, Selected().modulus); }
    HRESULT GetX(double* v) override { return Give(12, v, Selected().x); }
    HRESULT GetY(double* v) override { return Give(13, v, Selected().y); }
    HRESULT GetInertia(double* v) override { return Give(14, v, Selected().inertia); }
    HRESULT GetStartRelease(LONG* v) override { return Give(15, v, Selected().startRelease); }
    HRESULT GetEndRelease(LONG* v) override { return Give(16, v, Selected().endRelease); }
    HRESULT GetEndFixity(LONG* v) override { return Give(17, v, Selected().endFixity); }
    // The three directions share slot 18, so the log does not tell them apart; any other direction
    // is refused without a log entry.
    HRESULT GetSupport(LONG direction, LONG* v) override
    {
        const AdjoinElement& e = Selected();
        if (direction == 1) return Give(18, v, e.supportX);
        if (direction == 2) return Give(18, v, e.supportY);
        if (direction == 3) return Give(18, v, e.supportRotation);
        return E_INVALIDARG;
    }

private:
    bool Fails(int slot)
    {
        calls.push_back(slot);
        // With failSlot 12 and failElement 2, GetX fails while element 2 is selected and answers
        // for element 1; failElement 0 fails it for every element.
        return slot == failSlot && (failElement == 0 || failElement == selected_);
    }
    const AdjoinElement& Selected() const
    {
        // Selections count from 1 and the records from 0; at() throws when selected_ is still 0.
        return elements.at(static_cast<std::size_t>(selected_ - 1));
    }
    // Logs the call first, then converts the record's value to the host's type; on failure the
    // caller's variable is left untouched.
    template <class T, class V>
    HRESULT Give(int slot, T* out, V value)
    {
        if (Fails(slot)) return E_FAIL;
        *out = static_cast<T>(value);
        return S_OK;
    }

    LONG selected_ = 0;
};

class FakeAdjoinModel : public platform::ComClass<HostAdjoinModel> {
public:
    using Interface = HostAdjoinModel;

    // What the model answers; the member lists are handed out as fake chains.
    LONG aligned = 1;
    // Answered from here, not worked out from the points in data.
    double angle = 0.0;
    AdjoinData data;
    int failSlot = 0;            // this slot answers E_FAIL
    LONG failMember = 0;         // with slot 21 or 22: only for this member index
    LONG nullMember = 0;         // slots 21 and 22 give a null chain for this member index
    // 0 in chainFailEnd matches neither slot 21 nor 22, so no chain is made to fail.
    int chainFailSlot = 0;       // the chain of member chainFailMember of chainFailEnd fails
    int chainFailEnd = 0;        // 21: start, 22: end
    LONG chainFailMember = 0;
    LONG chainFailElement = 0;
    // Shared with each chain handed out, so a chain that outlives the model can still lower the
    // count.
    std::shared_ptr<int> liveChains = std::make_shared<int>(0);
    std::vector<int> calls;
    // The last accepted selection, kept for the test to read; it does not change the answers,
    // which come from the same data for every member.
    LONG selectedAxis = 0;
    LONG selectedMember = 0;

    HRESULT SelectMember(LONG axis, LONG member) override
    {
        if (Fails(7)) return E_FAIL;
        selectedAxis = axis;
        selectedMember = member;
        return S_OK;
    }
    HRESULT GetAligned(LONG* v) override { return Give(8, v, aligned); }
    HRESULT GetStartX(double* v) override { return Give(9, v, data.startX); }
    HRESULT GetStartY(double* v) override { return Give(10, v, data.startY); }
    HRESULT GetEndX(double* v) override { return Give(11, v, data.endX); }
    HRESULT GetEndY(double* v) override { return Give(12, v, data.endY); }
    HRESULT GetAngle(double* v) override { return Give(13, v, angle); }
    HRESULT GetStartRelease(LONG* v) override { return Give(14, v, data.startRelease); }
    HRESULT GetEndRelease(LONG* v) override { return Give(15, v, data.endRelease); }
    HRESULT GetStartSupport(LONG* v) override { return Give(16, v, data.startSupport); }
    HRESULT GetEndSupport(LONG* v) override { return Give(17, v, data.endSupport); }
    HRESULT GetStartMemberCount(LONG* v) override
    {
        // A member named by nullMember is still counted.
        return Give(18, v, static_cast<LONG>(data.startMembers.size()));
    }
    HRESULT GetEndMemberCount(LONG* v) override
    {
        return Give(19, v, static_cast<LONG>(data.endMembers.size()));
    }
    HRESULT GetSpanCount(LONG* v) override { return Give(20, v, data.spans); }
    HRESULT GetStartMember(LONG index, HostAdjoinChain** chain) override
    {
        return Chain(21, index, data.startMembers, chain);
    }
    HRESULT GetEndMember(LONG index, HostAdjoinChain** chain) override
    {
        return Chain(22, index, data.endMembers, chain);
    }

private:
    bool Fails(int slot)
    {
        calls.push_back(slot);
        // Slots 21 and 22 do not pass through here: Chain logs them itself, because their failure
        // can also depend on the member index.
        return slot == failSlot;
    }
    template <class T, class V>
    HRESULT Give(int slot, T* out, V value)
    {
        if (Fails(slot)) return E_FAIL;
        *out = static_cast<T>(value);
        return S_OK;
    }
    HRESULT Chain(int slot, LONG index, const std::vector<AdjoinChain>& members,
                  HostAdjoinChain** out)
    {
        *out = nullptr;
        calls.push_back(slot);
        // Tested before the range, so a failing slot gives E_FAIL even for an index outside the
        // list.
        if (slot == failSlot && (failMember == 0 || failMember == index)) return E_FAIL;
        if (index < 1 || index > static_cast<LONG>(members.size())) return E_INVALIDARG;
        // Success with a null chain; it returns before the count is raised, as there is nothing to
        // release.
        if (index == nullMember) return S_OK;
        platform::ComPtr<HostAdjoinChain> holder;
        FakeAdjoinChain* chain = CreateFake<FakeAdjoinChain>(holder);
        chain->elements = members[static_cast<std::size_t>(index - 1)];
        chain->live = liveChains;
        ++*liveChains;
        // With chainFailEnd 22, chainFailMember 1, chainFailSlot 12 and chainFailElement 2, only
        // GetX on the second element of the first end member fails.
        if (slot == chainFailEnd && index == chainFailMember) {
            chain->failSlot = chainFailSlot;
            chain->failElement = chainFailElement;
        }
        *out = holder.Detach();
        // The caller now holds the one reference; its release destroys the chain and lowers the
        // count.
        return S_OK;
    }
};

}  // namespace adjointest
