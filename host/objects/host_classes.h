// Registers the host's creatable classes (data stream, unit service, member-definition dialog)
// in this process for the life of the object, so that a module's CoCreateInstance finds them;
// revokes them at the end.
// The objects created through the registration stay readable here, in creation order; modules
// create them from any thread.
#pragma once

#include <vector>

#include "host/objects/data_stream.h"
#include "host/objects/member_def_dialog_class.h"
#include "host/objects/observing_class_factory.h"
#include "host/objects/unit_service.h"

namespace host {

class HostClasses {
public:
    // Throws std::bad_alloc when the factories cannot be made; a failed registration is Status.
    HostClasses();
    ~HostClasses();
    HostClasses(const HostClasses&) = delete;
    HostClasses& operator=(const HostClasses&) = delete;

    // S_OK when every class is registered; otherwise the first failure, and none is.
    HRESULT Status() const { return status_; }

    std::vector<platform::ComPtr<DataStream>> Streams() const;
    std::vector<platform::ComPtr<UnitService>> UnitServices() const;
    // The member-definition dialog objects and what they share.
    MemberDefDialogClass& MemberDefDialogs() { return *memberDefDialogs_.Get(); }

private:
    HRESULT Register(REFCLSID clsid, IClassFactory* factory);
    void RevokeAll();

    platform::ComPtr<ObservingClassFactory<DataStream>> streams_;
    platform::ComPtr<ObservingClassFactory<UnitService>> unitServices_;
    platform::ComPtr<MemberDefDialogClass> memberDefDialogs_;
    std::vector<DWORD> cookies_;
    HRESULT status_ = E_FAIL;
};

}  // namespace host
