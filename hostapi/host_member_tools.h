// An optional interface of the host's member data object (bound to a member calculation, slot
// 13): HostMemberData extended outside the host's own contract (slots 16 to 18) with the host's
// tools of that member alone: the adjoining-members tools, the same objects its client would give
// (HostClientSite 13 and 14), and the application object whose force calculator answers for the
// member, the one the module would make by class (CLSID_HostApplication). A host that checks
// members on several threads binds each member's own here, so that a calculation never reaches
// another thread's through the module-wide client or the process-wide class registration. A
// member data object without it answers E_NOINTERFACE; out interfaces carry one reference the
// caller releases. A tool the host does not bind with its members answers E_NOTIMPL (the module
// asks the client, or makes the application by class, as a host of one thread expects); any
// other failure means the member has none.
#pragma once

#include "hostapi/host_member_data.h"

struct HostBucklingData;
struct HostAdjoinModel;
struct HostApplication;

struct HostMemberTools : HostMemberData {
    static constexpr IID iid = platform::MakeGuid("{54FA17B4-77E4-4B0D-8124-D5B36D016EB7}");
    using base_interface = HostMemberData;

    // 16: the buckling-data object of the adjoining-members tool of this member.
    virtual HRESULT GetBucklingData(HostBucklingData** data) = 0;
    // 17: the model of the members adjoining this member.
    virtual HRESULT GetAdjoinModel(HostAdjoinModel** model) = 0;
    // 18: the host application object of this member, a new one for each call, as the class
    // makes it.
    virtual HRESULT GetApplication(HostApplication** application) = 0;

protected:
    ~HostMemberTools() = default;
};
