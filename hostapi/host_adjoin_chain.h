// One member adjoining a node of the member being checked, as the host models it: a chain of
// elements walked from the node outwards. Obtained from HostAdjoinModel (slots 21 and 22) with
// one reference that the caller releases. Every slot returns an HRESULT; negative is failure.
// Elements are counted from 1; slots 9 to 18 answer for the element that slot 8 selected.
#pragma once

#include "platform/com/unknown.h"

struct HostAdjoinChain : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{F8AFA506-4761-4534-941B-17D6D47CB43F}");
    using base_interface = IDispatch;

    // 7: the number of elements of the chain; the module reads no more than that.
    virtual HRESULT GetElementCount(LONG* count) = 0;
    // 8: selects element index (1..count) for the slots below.
    virtual HRESULT SelectElement(LONG index) = 0;
    // 9: nonzero when the chain ends at the element's far point.
    virtual HRESULT GetChainEnd(LONG* chainEnd) = 0;
    // 10: a value of the host's own; the module keeps it and reads nothing from it.
    virtual HRESULT GetAuxCode(LONG* code) = 0;
    // 11: modulus of elasticity of the element.
    virtual HRESULT GetModulus(double* modulus) = 0;
    // 12, 13: the element's far point in the plane of the buckling axis.
    virtual HRESULT GetX(double* x) = 0;
    virtual HRESULT GetY(double* y) = 0;
    // 14: second moment of area of the element about the buckling axis.
    virtual HRESULT GetInertia(double* inertia) = 0;
    // 15, 16: 1 when the element is hinged at its start (near end) or at its far end.
    virtual HRESULT GetStartRelease(LONG* release) = 0;
    virtual HRESULT GetEndRelease(LONG* release) = 0;
    // 17: end condition of the far end; 2 is a fixed far end.
    virtual HRESULT GetEndFixity(LONG* fixity) = 0;
    // 18: restraint of a support at the far point, nonzero = restrained; direction 1 and 2 are
    // the two plane directions, 3 the rotation.
    virtual HRESULT GetSupport(LONG direction, LONG* restrained) = 0;

protected:
    ~HostAdjoinChain() = default;
};
