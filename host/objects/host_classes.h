// Registers the host's creatable classes (data stream, unit service, member-definition dialog,
// application) in this process for the life of the object, so that a module's CoCreateInstance finds them;
// revokes them at the end.
// The host keeps none of the streams and unit services a module makes; it counts them, and a
// test that reads them after the module released them asks to keep them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "host/objects/application.h"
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

    std::size_t StreamsCreated() const { return streams_->CreatedCount(); }
    std::size_t UnitServicesCreated() const { return unitServices_->CreatedCount(); }
    // Streams and unit services made from now on are kept, in creation order, logging their
    // calls, for Streams and UnitServices to give.
    void KeepCreated();
    std::vector<platform::ComPtr<DataStream>> Streams() const { return streams_->Kept(); }
    std::vector<platform::ComPtr<UnitService>> UnitServices() const { return unitServices_->Kept(); }
    // The member-definition dialog objects and what they share.
    MemberDefDialogClass& MemberDefDialogs() { return *memberDefDialogs_.Get(); }
    // What the application objects share: the members its force calculator answers for.
    ApplicationState& Applications() { return *application_; }

private:
    HRESULT Register(REFCLSID clsid, IClassFactory* factory);
    void RevokeAll();

    platform::ComPtr<ObservingClassFactory<DataStream>> streams_;
    platform::ComPtr<ObservingClassFactory<UnitService>> unitServices_;
    platform::ComPtr<MemberDefDialogClass> memberDefDialogs_;
    std::shared_ptr<ApplicationState> application_ = std::make_shared<ApplicationState>();
    platform::ComPtr<ObservingClassFactory<host::Application>> applications_;
    std::vector<DWORD> cookies_;
    HRESULT status_ = E_FAIL;
};

}  // namespace host
