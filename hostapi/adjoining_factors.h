// An optional interface of a member calculation object, beside IQDsnMembCalc and outside the
// host's own contract: the buckling length factors that its last ComputeAdjoiningBuckling (slot
// 17) found from the adjoining members. The calculation keeps them in its own copy of the
// definition record, so the definition object never shows them; the reference host asks for
// them to print them. A calculation object without it answers E_NOINTERFACE.
#pragma once

#include "platform/com/unknown.h"

struct IAdjoiningFactors : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{126A9BBB-4086-4645-B42F-15DA8D297A11}");
    using base_interface = IUnknown;

    // Axis 1 (y) or 2 (z): S_OK and the factor when the last slot 17 computed one for that axis;
    // S_FALSE and 0.0 when it computed none (no slot 17 yet, or the axis takes no factor from
    // the adjoining members); E_NOTIMPL from a module that computes no factor (the host computes
    // it and hands it to each calculation). Another axis: E_INVALIDARG; a null pointer: E_POINTER.
    virtual HRESULT GetAdjoiningFactor(LONG axis, double* factor) = 0;

protected:
    ~IAdjoiningFactors() = default;
};
