// The host's parameters of the current calculation: the load case and the calculation
// configuration. Bound to a member calculation (IQDsnMembCalc slot 16), which the module calls
// while it calculates; the host keeps it alive while bound. Every slot returns an HRESULT;
// negative is failure.
#pragma once

#include "platform/com/unknown.h"

struct HostDataStream;

struct HostCalcParams : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{ED9453D0-D958-4248-9309-94CD757B16D3}");
    using base_interface = IDispatch;

    virtual HRESULT Reserved7() = 0;
    // 8: a case integer by number: 1 nonzero when the limit slenderness is checked, 3 nonzero
    // when fire design is asked.
    virtual HRESULT GetCaseInt(LONG number, LONG* value) = 0;
    virtual HRESULT Reserved9() = 0;
    // 10: the kind of the current case: 1 a simple load case, other values combinations.
    virtual HRESULT GetCaseKind(LONG* kind) = 0;
    virtual HRESULT Reserved11() = 0;
    // 12: a case real by number: 1 the limit slenderness (its magnitude), 2 the admissible ratio.
    virtual HRESULT GetCaseReal(LONG number, double* value) = 0;
    virtual HRESULT Reserved13() = 0;
    // 14: resets the stream and writes the module's own configuration data into it: its longs
    // into channel 1, its doubles into channel 2. The caller keeps the stream.
    virtual HRESULT GetModuleData(HostDataStream* stream) = 0;

protected:
    ~HostCalcParams() = default;
};
