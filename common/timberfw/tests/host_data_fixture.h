// A timber member of the reference host, loaded from a member file, its host objects bound to
// an EC5_HostData: what a member check of framework B reads.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/timberfw/ec5_host_data.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_json.h"
#include "host/objects/unit_service.h"
#include "platform/testing/test_paths.h"

namespace timberfwtest {

inline std::shared_ptr<host::MemberModel> LoadTestMember(const std::string& name)
{
    return std::make_shared<host::MemberModel>(host::LoadMemberFile(test_paths::FromBin(TIMBERFW_TEST_MEMBERS_DIR) + name));
}

class HostDataFixture : public ::testing::Test {
protected:
    void SetUp() override { Bind(LoadTestMember("tapered_beam.json")); }

    // Makes the host objects of model and binds every one of them.
    void Bind(std::shared_ptr<const host::MemberModel> model)
    {
        objects_ = host::CreateMemberHostObjects(std::move(model));
        BindMemberObjects(data_, objects_);
        data_.BindUnits(units_.Get());
    }

    host::MemberHostObjects objects_;
    platform::ComPtr<host::UnitService> units_ = host::MakeHostObject<host::UnitService>();
    timberfw::EC5_HostData data_;
};

}  // namespace timberfwtest
