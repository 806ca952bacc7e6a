// The detailed checks of the solid timber beam tests/data/detail_beam.json (b = 0.12 m, h = 0.3 m,
// Vz = 30 - 48 x kN along the member), with the design strengths fc,90,d = 2.0 MPa and
// fv,d = 1.5 MPa, the host's force calculator knowing the member, and an input of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/modulecore/testing/test_registry.h"
#include "common/timberfw/ec5_calc_record.h"
#include "common/timberfw/ec5_context.h"
#include "common/timberfw/ec5_detail_checks.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "host/objects/host_classes.h"

namespace timberfwtest {

class DetailChecksFixture : public HostDataFixture {
protected:
    void SetUp() override
    {
        UseMember(MemberFile());
        record_.Fc90d = 2.0e6;
        record_.Fvd = 1.5e6;
        context_.Init(&data_, nullptr, &record_, nullptr);
        checks_.SetInput(&input_);
    }
    void TearDown() override { classes_.reset(); }

    // The member of the checks, a file of the test members' folder.
    virtual const char* MemberFile() const { return "detail_beam.json"; }

    // Binds the member's host objects, and makes it the member the host's force calculator knows.
    void UseMember(const std::string& file)
    {
        model_ = LoadTestMember(file);
        Bind(model_);
        classes_.reset();
        classes_ = std::make_unique<host::HostClasses>();
        ASSERT_EQ(classes_->Status(), S_OK);
        classes_->Applications().AddMember(model_);
    }

    void Run() { checks_.DetailChecks_Run(); }

    // A valid input of each of the three checks, all switched on.
    void SwitchAllOn()
    {
        input_.TransComp = {.Angle = 0.0, .A = 0.2, .L = 0.015, .L1 = 0.3, .F = 3600.0, .Enabled = true};
        input_.Openings = {.PositionMode = 0, .Positions = {0.25}, .Sizes = {0.03}, .MemberLength = 4.0,
                           .Enabled = 1};
        input_.Notch = {.Case = 0, .X = 0.1, .SlopeLength = 0.0, .He = 0.2, .Enabled = true};
    }

    const timberfw::EC5_TransCompResult& TransComp() const { return checks_.TransCompResult(); }
    const timberfw::EC5_NotchResult& Notch() const { return checks_.NotchResult(); }
    const std::vector<timberfw::EC5_OpeningCheck>& Openings() const { return checks_.OpeningResults(); }

    moduletest::TestRegistry registry_{"timberfw_detail",
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::shared_ptr<host::MemberModel> model_;
    std::unique_ptr<host::HostClasses> classes_;
    timberfw::EC5_CalcRecord record_;
    timberfw::EC5_Context context_;
    timberfw::EC5_DetailInput input_;
    timberfw::EC5_DetailChecks checks_{context_};
};

}  // namespace timberfwtest
