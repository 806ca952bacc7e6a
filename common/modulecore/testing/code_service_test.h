// A module's code service as the host reaches it, through the module's real file on a fresh
// registry file each test: the module registered, the host's classes in place, the host client
// (with the build's language libraries) handed to the code object of class CodeClass, and the
// service that object makes. Host objects made during the test log their calls.
#pragma once

#include <memory>

#include "common/modulecore/testing/module_file_test.h"
#include "host/objects/call_log.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "hostapi/iqdsn_client.h"
#include "hostapi/iqdsn_code_service.h"
#include "platform/com/cocreate.h"
#include "platform/com/comptr.h"
#include "platform/testing/test_paths.h"

namespace moduletest {

template <class Module, const CLSID& CodeClass>
class CodeServiceTest : public ModuleFileTest<Module> {
protected:
    void SetUp() override
    {
        ModuleFileTest<Module>::SetUp();
        ASSERT_EQ(this->registerServer_(), S_OK);
        hostClasses_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(hostClasses_->Status(), S_OK);
        site_ = host::CreateHostObject<host::ClientSite>();
        site_->SetLanguageDirectory(test_paths::BinDir());
        platform::ComPtr<IQDsnClient> code;
        ASSERT_EQ(CoCreateInstance(CodeClass, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, code.OutVoid()), S_OK);
        ASSERT_EQ(code->SetHost(site_.Get()), S_OK);
        ASSERT_EQ(code->CreateCodeService(service_.Out()), S_OK);
    }

    // Derived fixtures let go of their own objects first.
    void TearDown() override
    {
        service_.Reset();
        hostClasses_.reset();
        ModuleFileTest<Module>::TearDown();
    }

    const host::CallLogging logging_;  // the tests read the calls the host objects received
    std::unique_ptr<host::HostClasses> hostClasses_;
    platform::ComPtr<host::ClientSite> site_;
    platform::ComPtr<IQDsnCodeService> service_;
};

}  // namespace moduletest
