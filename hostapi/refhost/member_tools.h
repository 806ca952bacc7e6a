// An extension of the reference host, not of the host application's contract: a member data
// object without it answers E_NOINTERFACE, and a module asks the host's client or makes the
// object by class then, as a host of one thread expects.
//
// Optional interfaces of the host's member data object (bound to a member calculation, slot 13):
// HostMemberData extended with the host's tools of that member alone. A host that checks members
// on several threads binds each member's own here, so that a calculation never reaches another
// thread's through the module-wide client or the process-wide class registration. Out interfaces
// carry one reference the caller releases. A tool the host does not bind with its members answers
// E_NOTIMPL (the module asks the client, or makes the application by class); any other failure
// means the member has none.
//
// An interface never grows: a slot added later comes under an interface of its own identifier
// that extends the earlier one, so that a host built with the earlier one answers E_NOINTERFACE
// for it instead of a module calling past its table.
#pragma once

#include "hostapi/host_member_data.h"

struct HostBucklingData;
struct HostAdjoinModel;
struct HostApplication;

// The adjoining-members tools, the same objects the member's client would give (HostClientSite
// 13 and 14).
struct HostMemberTools : HostMemberData {
    static constexpr IID iid = platform::MakeGuid("{54FA17B4-77E4-4B0D-8124-D5B36D016EB7}");
    using base_interface = HostMemberData;

    // 16: the buckling-data object of the adjoining-members tool of this member.
    virtual HRESULT GetBucklingData(HostBucklingData** data) = 0;
    // 17: the model of the members adjoining this member.
    virtual HRESULT GetAdjoinModel(HostAdjoinModel** model) = 0;

protected:
    ~HostMemberTools() = default;
};

// The tools above and the application object whose force calculator answers for the member, the
// one the module would make by class (CLSID_HostApplication).
struct HostMemberTools2 : HostMemberTools {
    static constexpr IID iid = platform::MakeGuid("{11C0DFE0-CDFF-4D5A-BA80-772188A2E97B}");
    using base_interface = HostMemberTools;

    // 18: the host application object of this member, a new one for each call, as the class
    // makes it.
    virtual HRESULT GetApplication(HostApplication** application) = 0;

protected:
    ~HostMemberTools2() = default;
};
