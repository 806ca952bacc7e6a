// The host's unit service: converts module values to the user's display units and formats them.
// Host unit codes: 1 section dimension, 2 area, 3 section modulus, 4 second moment of area,
// 5 member length, 6 force, 7 deflection, 8 moment, 9 stress, 10 dimensionless.
#pragma once

#include "platform/com/unknown.h"

inline constexpr CLSID CLSID_HostUnitService = platform::MakeGuid("{0A62AA01-DD50-11D3-86B6-0050DA7675E2}");

struct HostUnitService : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{F9431842-DD47-11D3-86B6-0050DA7675E2}");
    using base_interface = IDispatch;

    // 7: chooses the unit system (1 is the host's default); an unknown system fails.
    virtual HRESULT Init(LONG unitSystem) = 0;
    // 8: 0 when the module is to show values in its own built-in units, nonzero when it is to ask
    // the slots below.
    virtual HRESULT GetUnitMode(LONG* mode) = 0;
    // 9: display units per module unit; an unknown code fails.
    virtual HRESULT GetFactor(LONG unitCode, double* factor) = 0;
    // 10: display unit name, a new BSTR the caller frees.
    virtual HRESULT GetName(LONG unitCode, BSTR* name) = 0;
    // 11: text of a value already in display units, a new BSTR; reading it back with strtod
    // and dividing by the factor gives the module value again.
    virtual HRESULT Format(LONG unitCode, double value, BSTR* text) = 0;

protected:
    ~HostUnitService() = default;
};
