// The registered module with the host in place: the host's classes, its client handed to the
// code object, the code service, and the host's data objects of the beam-column example.
#pragma once

#include <filesystem>
#include <memory>

#include "common/modulecore/testing/code_service_test.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_json.h"
#include "modules/steeljp/steeljp_classes.h"
#include "modules/steeljp/tests/module_fixture.h"
#include "platform/testing/test_paths.h"

namespace steeljp_test {

inline const fs::path kExamples = fs::path(test_paths::FromBin(STEELJP_EXAMPLES_DIR));

class CodeServiceTest : public moduletest::CodeServiceTest<SteeljpFile, steeljp::CLSID_NormCode> {
protected:
    void SetUp() override
    {
        moduletest::CodeServiceTest<SteeljpFile, steeljp::CLSID_NormCode>::SetUp();
        if (HasFatalFailure()) return;
        model_ = std::make_shared<const host::MemberModel>(host::LoadMemberFile(kExamples / "beam_column_h300.json"));
        objects_ = host::CreateMemberHostObjects(model_);
    }

    // Derived fixtures let go of their own objects first.
    void TearDown() override
    {
        objects_ = {};
        moduletest::CodeServiceTest<SteeljpFile, steeljp::CLSID_NormCode>::TearDown();
    }

    std::shared_ptr<const host::MemberModel> model_;
    host::MemberHostObjects objects_;
};

}  // namespace steeljp_test
