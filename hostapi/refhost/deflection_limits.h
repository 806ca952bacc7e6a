// An extension of the reference host, not of the host application's contract: a module object
// without it answers E_NOINTERFACE, and a host without it never asks.
//
// An optional interface of a member definition object, beside IQDsnMembDef and outside the host's
// own contract: the checks of the module's deflection-limits dialog that the definition's axis and
// flange slots (the displacements x and y, the final deflections in y and z) do not reach, each a
// switch and the divisor n of its limit L / n, by the name the module gives it. The reference host
// uses it to set them from a member file. A definition without such checks answers E_NOINTERFACE,
// or E_NOTIMPL from every slot.
#pragma once

#include "hostapi/host_data_stream.h"
#include "platform/com/unknown.h"

struct IDeflectionLimits : IUnknown {
    static constexpr IID iid = platform::MakeGuid("{2F5DDA7E-81EE-4BFA-8A3A-ECE9BB3051DB}");
    using base_interface = IUnknown;

    // Writes the name of each check (a string) into names, in the dialog's order.
    virtual HRESULT GetLimitNames(HostDataStream* names) = 0;
    // The switch of the check named (stored as 0 or 1) and the divisor n; E_INVALIDARG and nothing
    // stored for a name the definition has not.
    virtual HRESULT PutLimitFlag(BSTR name, LONG on) = 0;
    virtual HRESULT GetLimitFlag(BSTR name, LONG* on) = 0;
    virtual HRESULT PutLimitValue(BSTR name, double n) = 0;
    virtual HRESULT GetLimitValue(BSTR name, double* n) = 0;

protected:
    ~IDeflectionLimits() = default;
};
