// The host's side of the member definition dialog: it knows the definitions stored under
// their names and takes over a finished one. The module creates it for each use and releases
// it right after.
#pragma once

#include "hostapi/iqdsn_memb_def.h"
#include "platform/com/unknown.h"

inline constexpr CLSID CLSID_HostMemberDefDialog = platform::MakeGuid("{5BA2AF36-A3F6-11D3-9A6C-00105AC6705D}");

struct HostMemberDefDialog : IDispatch {
    static constexpr IID iid = platform::MakeGuid("{EC7B6C14-7F98-11D2-990B-00201888053E}");
    using base_interface = IDispatch;

    // 7: exists nonzero when the host knows a definition of that name (the caller keeps name);
    // mayReplace nonzero when the user may be offered to replace it.
    virtual HRESULT CheckName(BSTR name, LONG* exists, LONG* mayReplace) = 0;
    // 8: takes over the finished definition; the host adds its own reference, the caller
    // releases its one.
    virtual HRESULT TakeDefinition(IQDsnMembDef* definition) = 0;

protected:
    ~HostMemberDefDialog() = default;
};
