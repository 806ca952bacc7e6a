// The host application object a timber check asks its force calculator through: the one the host
// bound with the member of the calculation (HostMemberTools2 slot 18), so that a check never meets
// another check's host through the process-wide class registration.
#pragma once

#include "hostapi/host_application.h"
#include "hostapi/host_member_data.h"
#include "platform/com/comptr.h"

namespace timbercommon {

// S_OK with the member's own application; S_FALSE when no member is bound or the host does not
// bind an application with its members (its member data answers E_NOINTERFACE for
// HostMemberTools2, or E_NOTIMPL: the caller makes it by class, as a host of one thread
// expects); E_FAIL when the member has none.
HRESULT MemberApplication(HostMemberData* member, platform::ComPtr<HostApplication>& application);

}  // namespace timbercommon
