/*
 * Serves the elements of one adjoining member through a cursor: SelectElement stores a pointer
 * into elements_, and the element getters read through that pointer with a small pick function.
 * Calls of the module pass through log_ with their slot number. A caller asks for the count,
 * selects an element, then reads its values, and repeats this along the chain.
 */
#include "host/objects/adjoin_chain.h"

#include <utility>

#include "host/objects/one_based.h"
#include "host/objects/serve_value.h"

namespace host {

void AdjoinChain::SetElements(AdjoinChainValues elements)
{
    elements_ = std::move(elements);
    // The old pointer aimed into the vector just replaced, so keeping it would leave it dangling.
    selected_ = nullptr;
}

template <class T, class Pick>
HRESULT AdjoinChain::Answer(int slot, T* out, const Pick& pick)
{
    return ServeFromRecord(log_, slot, out, selected_, pick);
}

HRESULT AdjoinChain::GetElementCount(LONG* count)
{
    // Needs no selection, so a caller can ask for the count before its first SelectElement.
    return ServeValue(log_, SlotGetElementCount, count, static_cast<LONG>(elements_.size()));
}

HRESULT AdjoinChain::SelectElement(LONG index)
{
    return log_.Serve(SlotSelectElement, [&] {
        const AdjoinElementValues* element = OneBased(elements_, index);
        // Returning here leaves selected_ as it was: after selecting 2 of 3 elements, a call with
        // 4 answers E_INVALIDARG and the getters still answer for element 2.
        if (!element) return E_INVALIDARG;
        selected_ = element;
        return S_OK;
    }, index);
}

HRESULT AdjoinChain::GetChainEnd(LONG* chainEnd)
{
    return Answer(SlotGetChainEnd, chainEnd, [](const AdjoinElementValues& e) { return e.chainEnd; });
}

HRESULT AdjoinChain::GetAuxCode(LONG* code)
{
    return Answer(SlotGetAuxCode, code, [](const AdjoinElementValues& e) { return e.auxCode; });
}

HRESULT AdjoinChain::GetModulus(double* modulus)
{
    return Answer(SlotGetModulus, modulus, [](const AdjoinElementValues& e) { return e.modulus; });
}

HRESULT AdjoinChain::GetX(double* x)
{
    return Answer(SlotGetX, x, [](const AdjoinElementValues& e) { return e.x; });
}

HRESULT AdjoinChain::GetY(double* y)
{
    return Answer(SlotGetY, y, [](const AdjoinElementValues& e) { return e.y; });
}

HRESULT AdjoinChain::GetInertia(double* inertia)
{
    return Answer(SlotGetInertia, inertia, [](const AdjoinElementValues& e) { return e.inertia; });
}

HRESULT AdjoinChain::GetStartRelease(LONG* release)
{
    return Answer(SlotGetStartRelease, release, [](const AdjoinElementValues& e) { return e.startRelease; });
}

HRESULT AdjoinChain::GetEndRelease(LONG* release)
{
    return Answer(SlotGetEndRelease, release, [](const AdjoinElementValues& e) { return e.endRelease; });
}

HRESULT AdjoinChain::GetEndFixity(LONG* fixity)
{
    return Answer(SlotGetEndFixity, fixity, [](const AdjoinElementValues& e) { return e.endFixity; });
}

HRESULT AdjoinChain::GetSupport(LONG direction, LONG* restrained)
{
    // Does not go through Answer because the direction has to be checked and passed to the log as
    // well.
    return log_.Serve(SlotGetSupport, [&] {
        if (!restrained) return E_POINTER;
        // Checked before the index is formed below: direction 3 reads support[2], the rotation,
        // while 0 or 4 would fall outside the array.
        if (direction < 1 || direction > kSupportDirections) return E_INVALIDARG;
        if (!selected_) return E_FAIL;
        *restrained = selected_->support[static_cast<std::size_t>(direction - 1)];
        return S_OK;
    }, direction);
}

}  // namespace host
