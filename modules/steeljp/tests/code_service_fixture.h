// The registered module with the host in place: the host's classes, its client handed to the
// code object, the code service, and the host's data objects of the beam-column example.
#pragma once

#include <filesystem>
#include <memory>

#include "host/objects/call_log.h"
#include "host/objects/client_site.h"
#include "host/objects/host_classes.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_json.h"
#include "hostapi/iqdsn_client.h"
#include "hostapi/iqdsn_code_service.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/com/comptr.h"
#include "platform/testing/test_paths.h"

namespace steeljp_test {

inline const fs::path kExamples = fs::path(test_paths::FromBin(STEELJP_EXAMPLES_DIR));

class CodeServiceTest : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        ASSERT_EQ(registerServer_(), S_OK);
        hostClasses_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(hostClasses_->Status(), S_OK);
        site_ = host::CreateHostObject<host::ClientSite>();
        site_->SetLanguageDirectory(test_paths::BinDir());
        platform::ComPtr<IQDsnClient> code;
        ASSERT_EQ(
            CoCreateInstance(steeljp::CLSID_NormCode, nullptr, CLSCTX_INPROC_SERVER, IQDsnClient::iid, code.OutVoid()),
            S_OK);
        ASSERT_EQ(code->SetHost(site_.Get()), S_OK);
        ASSERT_EQ(code->CreateCodeService(service_.Out()), S_OK);
        model_ = std::make_shared<const host::MemberModel>(host::LoadMemberFile(kExamples / "beam_column_h300.json"));
        objects_ = host::CreateMemberHostObjects(model_);
    }

    // Derived fixtures let go of their own objects first.
    void TearDown() override
    {
        service_.Reset();
        objects_ = {};
        hostClasses_.reset();
        ModuleTest::TearDown();
    }

    const host::CallLogging logging_;  // the tests read the calls the host objects received
    std::unique_ptr<host::HostClasses> hostClasses_;
    platform::ComPtr<host::ClientSite> site_;
    platform::ComPtr<IQDsnCodeService> service_;
    std::shared_ptr<const host::MemberModel> model_;
    host::MemberHostObjects objects_;
};

}  // namespace steeljp_test
