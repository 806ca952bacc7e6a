// A module's code object: the first object the host creates, by the "GUID" of the module's
// "COM Services" entry, and hands its client (slot 7) before anything else. A null out pointer
// answers E_POINTER.
#pragma once

#include "hostapi/host_client_site.h"
#include "hostapi/iqdsn_code_service.h"

struct IQDsnClient : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{EC7B6C13-7F98-11D2-990B-00201888053E}");
    using base_interface = IDispatch;

    // 7: the host's client; the module keeps a reference on it for the life of the library and
    // releases the one it held before. Null answers E_POINTER and keeps the client held.
    virtual HRESULT SetHost(HostClientSite* host) = 0;
    // 8: a new code service; the host releases it.
    virtual HRESULT CreateCodeService(IQDsnCodeService** service) = 0;
    // 9, 10: the module's own unit of a host unit kind (the HostUnitService codes): its name, a
    // new BSTR the host frees, and its factor per SI unit. Every kind answers.
    virtual HRESULT GetUnitName(LONG kind, BSTR* name) = 0;
    virtual HRESULT GetUnitFactor(LONG kind, double* factor) = 0;
    // 11: the module's kind, which tells the host the meaning of the slots that differ between
    // kinds: 1 framework A, 2 framework B.
    virtual HRESULT GetModuleKind(LONG* kind) = 0;
    // 12: a flag of the module that the host reads once; the reference host only shows it.
    virtual HRESULT GetSpecialFlag(LONG* flag) = 0;

protected:
    ~IQDsnClient() = default;
};
