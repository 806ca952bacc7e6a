// woodpol's check as the framework's calculation driver runs it: the driver holds the host's
// objects and the definition, and woodpol's check takes them before each point.
#include <memory>
#include <string>

#include "common/codefw/mcal_norm.h"
#include "common/codefw/not_checkable.h"
#include "common/codefw/testing/table_check_accessors.h"
#include "host/objects/calc_params.h"
#include "host/objects/forces_data.h"
#include "host/objects/member_json.h"
#include "host/objects/section_data.h"
#include "modules/woodpol/calc/pn_flags.h"
#include "modules/woodpol/host/pn_check.h"
#include "modules/woodpol/host/pn_host_tables.h"
#include "modules/woodpol/host/tests/pn_host_fixture.h"
#include "platform/testing/test_paths.h"

namespace {

using woodpol::CODE_Result;

// The framework's driver with woodpol's check, bound to the member file's objects as the
// calculation object binds them, with the beam's definition.
class PnCheckThroughTheFramework : public pnhosttest::PnHostFixture {
protected:
    void SetUp() override
    {
        auto model = std::make_shared<host::MemberModel>(host::LoadMemberFile(
            test_paths::FromBin(std::string(WOODPOL_HOST_TEST_DATA) + "pn_value_ids_beam.json")));
        Bind(model, model->definition.memberLength);
        driver_.SetPointData(objects_.forces.Get());
        driver_.SetSection(objects_.section.Get());
        driver_.SetMaterial(objects_.member.Get());
        driver_.SetCaseData(objects_.calcParams.Get());
        driver_.SetMemberLength(model->definition.memberLength);
        auto& d = codefw::RecordAs<woodpol::MembDefRecord>(*driver_.Definition());
        d.SystemLengthY = model->definition.bucklingLengthY;
        d.SystemLengthZ = model->definition.bucklingLengthZ;
        pnhosttest::SetBeamDefinition(d);
        ASSERT_TRUE(objects_.forces->SelectPoint(0));
    }
    woodpol::PnCheck& Check() { return dynamic_cast<woodpol::PnCheck&>(*driver_.GetCheck()); }

    codefw::MCAL_Norm driver_{&woodpol::CreatePnCheck, &woodpol::CreateDefinitionRecord, {}, woodpol::kHostValues};
};

// The values worked by hand in pn_member_file_values_test (PnBeamValues): the check reads the
// framework's host objects, member length and definition.
TEST_F(PnCheckThroughTheFramework, TheCheckReadsTheFrameworksHostData)
{
    const SHORT status = driver_.Calculate();
    const CODE_Result& r = Check().Result();
    ASSERT_NE(r.Status, woodpol::kStatusNotCheckable) << r.NotCheckableReason();
    EXPECT_NE(status, 0);
    EXPECT_NEAR(r.SigmaC, 1.0e6, 1.0);
    EXPECT_NEAR(r.SigmaMy1, 9.0e6, 1.0);
    EXPECT_NEAR(r.BucklingLengthY, 3.6, 1e-12);
    EXPECT_NEAR(r.BucklingLengthZ, 3.15, 1e-12);
    EXPECT_NEAR(r.LambdaY, 62.354, 1e-3);
    EXPECT_NEAR(r.LengthLT, 1.6, 1e-12);
    EXPECT_NEAR(r.FcD, 12.923e6, 1e3);
    // The framework's answers are the record's.
    EXPECT_EQ(driver_.GetRatio(), r.Ratio);
    EXPECT_EQ(driver_.GetCheck()->MessageFlags(), r.Flags);
    EXPECT_EQ(driver_.GetCheck()->NotCheckableText(), codefw::kReasonNone);
}

// A definition changed in the framework's driver is the one the next point checks.
TEST_F(PnCheckThroughTheFramework, EachPointTakesTheDefinitionAnew)
{
    driver_.Calculate();
    codefw::RecordAs<woodpol::MembDefRecord>(*driver_.Definition()).SystemLengthY = 4.0;
    driver_.Calculate();
    // 0.5 * 4 m = 2.0 with the host's factor 0.9.
    EXPECT_NEAR(Check().Result().BucklingLengthY, 1.8, 1e-12);
}

// A record the framework reads afresh between two points (a whole new record, swapped in) is the
// one the second point checks: nothing of the first record is kept.
TEST_F(PnCheckThroughTheFramework, ARecordSwappedInIsWhatTheNextPointReads)
{
    driver_.Calculate();
    EXPECT_NEAR(Check().Result().BucklingLengthY, 3.6, 1e-12);
    std::unique_ptr<codefw::DefinitionRecord> fresh = woodpol::CreateDefinitionRecord();
    auto& d = codefw::RecordAs<woodpol::MembDefRecord>(*fresh);
    d = codefw::RecordAs<woodpol::MembDefRecord>(*driver_.Definition());
    d.SystemLengthY = 5.0;
    driver_.SwapDefinition(fresh);
    fresh.reset();
    driver_.Calculate();
    // 0.5 * 5 m = 2.5 with the host's factor 0.9 (as 0.5 * 8 m with it gave 3.6).
    EXPECT_NEAR(Check().Result().BucklingLengthY, 2.25, 1e-12);
}

// The framework keeps a constant section's values while the section stays bound: the second point
// of the member asks the host for no section property again.
TEST_F(PnCheckThroughTheFramework, TheSecondPointAsksNoSectionPropertyAgain)
{
    driver_.Calculate();
    const int first = objects_.section->Log().CountOf(host::SectionData::SlotGetProperty);
    ASSERT_GT(first, 0);
    ASSERT_TRUE(objects_.forces->SelectPoint(1));
    driver_.Calculate();
    EXPECT_NE(Check().Result().Status, woodpol::kStatusNotCheckable);
    EXPECT_EQ(objects_.section->Log().CountOf(host::SectionData::SlotGetProperty), first);
}

// Decision 11: a failed host call never yields a check, whatever the framework's own data say.
TEST_F(PnCheckThroughTheFramework, AFailedHostCallIsNotCheckable)
{
    objects_.calcParams->Log().FailCall(host::CalcParams::SlotGetCaseReal, 0, E_FAIL);
    EXPECT_EQ(driver_.Calculate(), 0);
    EXPECT_EQ(Check().Result().Status, woodpol::kStatusNotCheckable);
    EXPECT_EQ(driver_.GetCheck()->NotCheckableText(), codefw::kReasonUnreadCase);
}

// Accessors that are not the framework's driver hold no host data: not checkable, never a check on
// defaults; marking a point keeps the reason.
TEST(PnCheck, AccessorsWithoutHostDataAreNotCheckable)
{
    codefw::testing::TableCheckAccessors accessors(woodpol::CreateDefinitionRecord());
    woodpol::PnCheck check(accessors);
    EXPECT_EQ(check.CheckMember(), woodpol::kStatusNotCheckable);
    EXPECT_EQ(check.NotCheckableText(), codefw::kReasonUnreadDefinition);
    EXPECT_EQ(check.MarkNotCheckable(codefw::kReasonAdjoiningMembers), woodpol::kStatusNotCheckable);
    EXPECT_EQ(check.NotCheckableText(), codefw::kReasonAdjoiningMembers);
    // Nothing searched: no ratio to answer.
    EXPECT_EQ(check.SearchedDeflectionRatio(), std::nullopt);
}

}  // namespace
