#include "host/objects/host_classes.h"

#include "host/objects/host_object.h"
#include "platform/com/cocreate.h"

namespace host {

HostClasses::HostClasses()
    : streams_(MakeHostObject<ObservingClassFactory<DataStream>>()),
      unitServices_(MakeHostObject<ObservingClassFactory<UnitService>>()),
      memberDefDialogs_(MakeHostObject<MemberDefDialogClass>()),
      applications_(MakeHostObject<ObservingClassFactory<host::Application>>())
{
    applications_->SetSetup([state = application_](host::Application& made) {
        made.SetState(state);
        state->CountMade(ApplicationState::kApplication);
    });
    cookies_.reserve(4);
    status_ = Register(CLSID_HostDataStream, streams_.Get());
    if (SUCCEEDED(status_)) status_ = Register(CLSID_HostUnitService, unitServices_.Get());
    if (SUCCEEDED(status_)) status_ = Register(CLSID_HostMemberDefDialog, memberDefDialogs_.Get());
    if (SUCCEEDED(status_)) status_ = Register(CLSID_HostApplication, applications_.Get());
    if (FAILED(status_)) RevokeAll();
}

HostClasses::~HostClasses()
{
    RevokeAll();
}

HRESULT HostClasses::Register(REFCLSID clsid, IClassFactory* factory)
{
    DWORD cookie = 0;
    HRESULT hr = CoRegisterClassObject(clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    if (SUCCEEDED(hr)) cookies_.push_back(cookie);
    return hr;
}

void HostClasses::RevokeAll()
{
    for (DWORD cookie : cookies_) CoRevokeClassObject(cookie);
    cookies_.clear();
}

void HostClasses::KeepCreated()
{
    streams_->KeepCreated();
    unitServices_->KeepCreated();
}

}  // namespace host
