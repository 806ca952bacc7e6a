// A module's code object: the first object the host creates, by the "GUID" of the module's
// "COM Services" entry.
#pragma once

#include "hostapi/host_client_site.h"
#include "hostapi/iqdsn_code_service.h"

struct IQDsnClient : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{EC7B6C13-7F98-11D2-990B-00201888053E}");
    using base_interface = IDispatch;

    // 7: the module keeps a reference on the host client for the life of the library.
    virtual HRESULT SetHost(HostClientSite* host) = 0;
    // 8: a new code service; the host releases it.
    virtual HRESULT CreateCodeService(IQDsnCodeService** service) = 0;
    // 9: name of the module's unit of a host unit kind, a new BSTR the host frees.
    virtual HRESULT GetUnitName(LONG kind, BSTR* name) = 0;
    // 10: factor of that unit per SI unit.
    virtual HRESULT GetUnitFactor(LONG kind, double* factor) = 0;
    // 11: 1 for a framework-A code module.
    virtual HRESULT GetModuleKind(LONG* kind) = 0;
    // 12: a flag the module answers as 0.
    virtual HRESULT GetSpecialFlag(LONG* flag) = 0;

protected:
    ~IQDsnClient() = default;
};
