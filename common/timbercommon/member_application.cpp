#include "common/timbercommon/member_application.h"

#include "hostapi/refhost/member_tools.h"

namespace timbercommon {

HRESULT MemberApplication(HostMemberData* member, platform::ComPtr<HostApplication>& application)
{
    application.Reset();
    platform::ComPtr<HostMemberTools2> tools;
    if (!member || FAILED(member->QueryInterface(HostMemberTools2::iid, tools.OutVoid())) || !tools) return S_FALSE;
    const HRESULT hr = tools->GetApplication(application.Out());
    if (hr == E_NOTIMPL) return S_FALSE;
    if (SUCCEEDED(hr) && application) return S_OK;
    application.Reset();
    return E_FAIL;
}

}  // namespace timbercommon
