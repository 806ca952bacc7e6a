// The driver over the reference host's objects of a member file of the tests, with a small
// check that reads its data only through the accessors.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "common/codefw/mcal_norm.h"
#include "common/codefw/not_checkable.h"
#include "common/modulecore/tests/host_exchange_fixture.h"
#include "common/codefw/tests/test_message_lists.h"
#include "common/codefw/tests/test_host_values.h"
#include "common/codefw/testing/variant_module/variant_record.h"
#include "host/objects/member_host_objects.h"
#include "host/objects/member_json.h"
#include "platform/testing/test_paths.h"

namespace {

using codefw::CheckAccessors;
using codefw::MCAL_Norm;

const std::filesystem::path kMembers = test_paths::FromBin(CODEFW_TEST_MEMBERS_DIR);

// Axial stress over the basic allowable tensile stress F / 1.5; keeps what it read.
class AxialCheck final : public codefw::CodeCheck {
public:
    explicit AxialCheck(CheckAccessors& accessors) : a_(accessors) {}
    int CheckMember() override
    {
        n = a_.GetValue(0);
        my = a_.GetValue(2);
        area = a_.GetSectionValue(23, 0);
        fy = a_.GetMaterialValue(3);
        lkz = a_.GetValue(5) * a_.GetValue(6);  // the test table's length and factor about z
        m1 = a_.GetValue(1);
        m2 = a_.GetValue(3);
        length = a_.GetMemberLength();
        ratio_ = area > 1e-12 && fy > 1e-12 ? n / area / (fy / 1.5) : 0.0;
        flags_ = my > 1e-6 ? 0x4 : 0;
        return ratio_ <= a_.GetCaseReal2() ? 1 : 0;
    }
    double GoverningRatio() const override { return ratio_; }
    LONG MessageFlags() const override { return flags_; }
    LONG NotCheckableText() const override { return reason_; }
    int MarkNotCheckable(LONG reason) override
    {
        reason_ = reason;
        ratio_ = 0.0;
        return -2;
    }
    void SelectPoint(LONG, LONG, LONG, LONG) override {}
    int WriteResults(HostDataStream*) const override { return 1; }

    double n = 0, my = 0, area = 0, fy = 0, lkz = 0, m1 = 0, m2 = 0, length = 0;

private:
    CheckAccessors& a_;
    double ratio_ = 0.0;
    LONG flags_ = 0;
    LONG reason_ = 0;
};

std::unique_ptr<codefw::CodeCheck> CreateAxialCheck(CheckAccessors& accessors)
{
    return std::make_unique<AxialCheck>(accessors);
}

class McalNormEndToEndTest : public hostexchange::HostExchangeTest {};

TEST_F(McalNormEndToEndTest, BeamColumnAtEachPoint)
{
    auto model =
        std::make_shared<const host::MemberModel>(host::LoadMemberFile(kMembers / "beam_column_three_points.json"));
    const host::MemberHostObjects host = host::CreateMemberHostObjects(model);
    MCAL_Norm driver(&CreateAxialCheck, &variantmodule::CreateVariantRecord, codefwtest::kTestMessageLists,
                     codefwtest::kTestHostValues);
    driver.SetPointData(host.forces.Get());
    driver.SetSection(host.section.Get());
    driver.SetMaterial(host.member.Get());
    driver.SetCaseData(host.calcParams.Get());
    // As the definition read leaves them: 4 m, buckling lengths -1 become 1 x 4 m.
    driver.SetMemberLength(4.0);
    *driver.DefinitionParts().lengths[1] = 4.0;
    auto& check = static_cast<AxialCheck&>(*driver.GetCheck());

    const struct {
        double my, m1, m2;
    } points[] = {
        {0.0, 0.0, 2.0e4},     // at the foot: in the lower half, between 0 and 20 kNm
        {2.0e4, 0.0, 2.0e4},   // on the brace at mid-height: still the lower half
        {4.0e4, 2.0e4, 4.0e4}, // at the head: the upper half
    };
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(host.forces->SelectPoint(i));
        driver.SelectPoint(static_cast<LONG>(i + 1), 1, 0, 0);
        EXPECT_EQ(driver.Calculate(), 3) << i;  // not above the admissible ratio 1.0
        // 200 kN on 4678 mm2 is 42.753 N/mm2; F / 1.5 = 235 / 1.5 = 156.667 N/mm2.
        EXPECT_NEAR(driver.GetRatio(), 0.27289349, 1e-8) << i;
        EXPECT_EQ(check.my, points[i].my) << i;
        EXPECT_EQ(check.m1, points[i].m1) << i;
        EXPECT_EQ(check.m2, points[i].m2) << i;
        EXPECT_EQ(check.lkz, 2.0) << i;  // half of 4 m times the host's factor 1.0
        EXPECT_EQ(check.length, 4.0) << i;
        driver.CollectMessages();
    }
    EXPECT_EQ(check.area, 4.678e-3);
    EXPECT_EQ(check.fy, 2.35e8);
    // Bending at the second and third points raised message list 2 for member 12, once.
    EXPECT_EQ(driver.GetMessageCount(), 1);
    EXPECT_EQ(driver.GetMessageLists()[1], (std::vector<LONG>{12}));
    EXPECT_EQ(driver.GetError(), 0);
    EXPECT_EQ(host.forces->Log().CountOf(host::ForcesData::SlotGetAxialForce), 3);
    EXPECT_EQ(host.forces->Log().ArgsOf(host::ForcesData::SlotGetSegment),
              (std::vector<std::string>{"2", "2", "2", "2", "2", "2"}));
}

// The check sees 0 for the value that failed; the driver then makes the point not checkable
// and names the data it could not read.
TEST_F(McalNormEndToEndTest, AHostFailureMakesThePointNotCheckable)
{
    auto model =
        std::make_shared<const host::MemberModel>(host::LoadMemberFile(kMembers / "tension_angle_two_points.json"));
    const host::MemberHostObjects host = host::CreateMemberHostObjects(model);
    host.member->Log().FailCall(host::MemberData::SlotGetMaterialReal, 0, E_FAIL);
    MCAL_Norm driver(&CreateAxialCheck, &variantmodule::CreateVariantRecord, codefwtest::kTestMessageLists,
                     codefwtest::kTestHostValues);
    driver.SetPointData(host.forces.Get());
    driver.SetSection(host.section.Get());
    driver.SetMaterial(host.member.Get());
    driver.SetCaseData(host.calcParams.Get());
    EXPECT_EQ(driver.Calculate(), 0);
    const auto& check = static_cast<const AxialCheck&>(*driver.GetCheck());
    EXPECT_EQ(check.n, -1.0e5);
    EXPECT_EQ(check.fy, 0.0);
    EXPECT_EQ(driver.GetError(), 1);
    EXPECT_EQ(check.NotCheckableText(), codefw::kReasonUnreadMember);
    EXPECT_EQ(driver.GetRatio(), 0.0);
}

}  // namespace
