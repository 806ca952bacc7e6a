// The validation of woodfr's detailed-check input on the solid beam (b = 0.12, h = 0.3, L = 4 m,
// the larger shear at the start) and the LVL beam (b = 0.1, h = 0.3: h/b = 3 above 2.5). Each
// message by a case of its own, each case one change of a record that is valid as a whole:
// compression a = 0.2, l = 0.1, l1 = 0, F = 1 kN; round openings d = 0.1 at 1 m and 2 m (each at
// least h from the ends, 0.9 m apart, d below 0.4 h = 0.12); a right-angled notch x = 0.1,
// h_ef = 0.2 below the depth 0.3 at the start.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "common/timbercommon/tests/refusal_fields.h"
#include "modules/woodfr/detail/fr_detail_messages.h"
#include "modules/woodfr/detail/fr_detail_validate.h"
#include "modules/woodfr/detail/tests/fr_detail_fixture.h"

namespace {

using timberfw::EC5_DetailInput;

struct MessageCase {
    const char* name;
    std::function<void(EC5_DetailInput&)> change;
    int message;
};

class FrDetailValidateTest : public woodfrtest::FrDetailFixture {
protected:
    void SetUp() override
    {
        FrDetailFixture::SetUp();
        ValidParts();
        SwitchOn(true, true, true);
    }
    int Validate() const { return fr_.DetailChecks_Validate(input_); }
    void ExpectMessages(const std::vector<MessageCase>& cases)
    {
        const EC5_DetailInput valid = input_;
        ASSERT_EQ(Validate(), 0);
        for (const MessageCase& c : cases) {
            input_ = valid;
            c.change(input_);
            EXPECT_EQ(Validate(), c.message) << c.name;
        }
    }
};

TEST_F(FrDetailValidateTest, CompressionPerpendicularToTheGrain)
{
    ExpectMessages({
        {"l = 0", [](EC5_DetailInput& in) { in.TransComp.L = 0.0; }, 24579},
        {"l = L", [](EC5_DetailInput& in) { in.TransComp.L = 4.0; }, 24580},
        {"l1 < 0 with a spread", [](EC5_DetailInput& in) { in.TransComp.Arrangement = 1; in.TransComp.L1 = -0.1; }, 24581},
        {"L - l = l1 with a spread", [](EC5_DetailInput& in) { in.TransComp.Arrangement = 1; in.TransComp.L1 = 3.9; }, 24582},
        {"a < 0", [](EC5_DetailInput& in) { in.TransComp.A = -0.01; }, 24583},
        // The bearing formula with l1 left at 0: a < L - l still.
        {"a = L - l - l1", [](EC5_DetailInput& in) { in.TransComp.A = 3.9; }, 24584},
        {"l_s = 0 on both faces", [](EC5_DetailInput& in) { in.TransComp.Arrangement = 1; in.TransComp.TwoSided = 1; }, 24585},
        {"l_s > L", [](EC5_DetailInput& in) { in.TransComp.Arrangement = 1; in.TransComp.TwoSided = 1; in.TransComp.Ls = 4.1; }, 24586},
        {"F = 0", [](EC5_DetailInput& in) { in.TransComp.F = 0.0; }, 24589},
        {"F not a number", [](EC5_DetailInput& in) { in.TransComp.F = std::numeric_limits<double>::quiet_NaN(); }, 24589},
        {"l not a number", [](EC5_DetailInput& in) { in.TransComp.L = std::numeric_limits<double>::quiet_NaN(); }, 24579},
    });
}

// On the solid beam (h/b = 2.5, not above it) a_s is not asked.
TEST_F(FrDetailValidateTest, TheOppositeEdgeOnlyOfATallSection)
{
    input_.TransComp.Arrangement = 1;
    input_.TransComp.TwoSided = 1;
    input_.TransComp.Ls = 0.1;
    input_.TransComp.As = -0.01;
    EXPECT_EQ(Validate(), 0);
    UseMember("fr_detail_lvl.json");
    // The LVL beam's larger shear is at the end: its depth there is 0.3 too.
    EXPECT_EQ(Validate(), 24587);
    input_.TransComp.As = 3.9;  // L - l_s = 3.9
    EXPECT_EQ(Validate(), 24588);
    input_.TransComp.As = 3.8;
    EXPECT_EQ(Validate(), 0);
}

TEST_F(FrDetailValidateTest, Openings)
{
    auto rectangular = [](EC5_DetailInput& in) {
        in.Openings.Shape = 1;
        in.Openings.Sizes = {0.2, 0.2};
        in.Openings.Heights = {0.1, 0.1};
    };
    ExpectMessages({
        {"no position", [](EC5_DetailInput& in) { in.Openings.Positions.clear(); in.Openings.Sizes.clear(); }, 24594},
        {"fewer sizes", [](EC5_DetailInput& in) { in.Openings.Sizes = {0.1}; }, 24595},
        {"rectangular, fewer heights", [&](EC5_DetailInput& in) { rectangular(in); in.Openings.Heights = {0.1}; }, 24595},
        {"size 0", [](EC5_DetailInput& in) { in.Openings.Sizes = {0.0, 0.1}; }, 24602},
        // 0.2 - 0.05 = 0.15 from the start, below h
        {"near the start", [](EC5_DetailInput& in) { in.Openings.Positions = {0.2, 2.0}; }, 24596},
        {"near the end", [](EC5_DetailInput& in) { in.Openings.Positions = {1.0, 3.8}; }, 24596},
        // relative positions, 0.95 of 4 m: 0.15 from the end
        {"relative, near the end", [](EC5_DetailInput& in) { in.Openings.PositionMode = 0; in.Openings.Positions = {0.25, 0.95}; }, 24596},
        // the second's clear gap (1.3 - 0.05) - (1.0 + 0.05) = 0.2 is below max(h, 0.3)
        {"gap below 0.3 m", [](EC5_DetailInput& in) { in.Openings.Positions = {1.0, 1.3}; }, 24597},
        {"descending", [](EC5_DetailInput& in) { in.Openings.Positions = {2.0, 1.0}; }, 24597},
        {"round above h/2", [](EC5_DetailInput& in) { in.Openings.Sizes = {0.16, 0.1}; }, 24599},
        {"round, its height above h/2", [](EC5_DetailInput& in) { in.Openings.Heights = {0.16, 0.1}; }, 24599},
        // h/2 = 0.15 > p - e = 1.0 - 0.9
        {"round near an end point", [](EC5_DetailInput& in) { in.Openings.EndDistance = 0.9; }, 24598},
        // h/2 = 0.15 > (p - e) - s/2 = 0.2 - 0.1
        {"rectangular near an end point", [&](EC5_DetailInput& in) { rectangular(in); in.Openings.EndDistance = 0.8; }, 24598},
        {"end distance below 0", [](EC5_DetailInput& in) { in.Openings.EndDistance = -0.01; }, 24609},
        {"member of no length", [](EC5_DetailInput& in) { in.Openings.MemberLength = 0.0; in.TransComp.Enabled = false; in.Notch.Enabled = false; }, 24610},
        {"rectangular longer than h", [&](EC5_DetailInput& in) { rectangular(in); in.Openings.Sizes = {0.31, 0.31}; }, 24600},
        {"rectangular as high as h", [&](EC5_DetailInput& in) { rectangular(in); in.Openings.Heights = {0.3, 0.1}; }, 24600},
        {"rectangular of no height", [&](EC5_DetailInput& in) { rectangular(in); in.Openings.Heights = {0.0, 0.1}; }, 24600},
        {"round above 0.4 h", [](EC5_DetailInput& in) { in.Openings.Sizes = {0.13, 0.1}; }, 24601},
        {"round, its height above 0.4 h", [](EC5_DetailInput& in) { in.Openings.Heights = {0.1, 0.13}; }, 24601},
    });
}

TEST_F(FrDetailValidateTest, OpeningsThatFit)
{
    input_.Openings.Heights = {0.05};  // a round opening without a height entry skips those tests
    EXPECT_EQ(Validate(), 0);
    input_.Openings.Shape = 1;
    input_.Openings.Sizes = {0.2, 0.2};
    input_.Openings.Heights = {0.1, 0.29};
    EXPECT_EQ(Validate(), 0);
}

TEST_F(FrDetailValidateTest, Notch)
{
    ExpectMessages({
        {"h_ef = 0", [](EC5_DetailInput& in) { in.Notch.He = 0.0; }, 24603},
        {"h_ef = h at the support", [](EC5_DetailInput& in) { in.Notch.He = 0.3; }, 24604},
        {"x < 0", [](EC5_DetailInput& in) { in.Notch.X = -0.01; }, 24605},
        {"x = 0 without a slope", [](EC5_DetailInput& in) { in.Notch.X = 0.0; }, 24605},
        {"x = L", [](EC5_DetailInput& in) { in.Notch.X = 4.0; }, 24606},
        {"slope below 0", [](EC5_DetailInput& in) { in.Notch.SlopeLength = -0.1; }, 24607},
        {"slope as long as L", [](EC5_DetailInput& in) { in.Notch.SlopeLength = 4.0; }, 24608},
    });
    input_.Notch.X = 0.0;
    input_.Notch.SlopeLength = 0.2;
    EXPECT_EQ(Validate(), 0) << "x = 0 with a sloped face";
}

// The first part that fails answers, in the order compression, openings, notch; parts switched
// off are not looked at.
TEST_F(FrDetailValidateTest, PartsInTheirOrder)
{
    input_.TransComp.F = 0.0;
    input_.Openings.Positions.clear();
    input_.Notch.He = 0.0;
    EXPECT_EQ(Validate(), 24589);
    input_.TransComp.Enabled = false;
    EXPECT_EQ(Validate(), 24594);
    input_.Openings.Enabled = 0x100;  // only the low byte counts
    EXPECT_EQ(Validate(), 24603);
    input_.Notch.Enabled = false;
    EXPECT_EQ(Validate(), 0);
}

// The dialog's working copy is checked without being bound: the checks keep the holder's record.
TEST_F(FrDetailValidateTest, ValidationBindsNothing)
{
    EC5_DetailInput workingCopy = input_;
    workingCopy.TransComp.F = 0.0;
    EXPECT_EQ(fr_.DetailChecks_Validate(workingCopy), 24589);
    EXPECT_EQ(fr_.Input(), &input_);
}

// Every condition refuses with one of the validation's messages (the run's own, 24590 to 24593,
// are not among them) and names the fields a host shows the user: woodfr's input or the member.
TEST_F(FrDetailValidateTest, EveryRefusalNamesFieldsOfTheInputOrTheMember)
{
    std::vector<std::string> names;
    for (const timberfw::EC5_DetailField& field : fr_.InputFields()) names.emplace_back(field.name);
    const std::vector<timbercommon::InputRefusal> refusals = woodfr::FrDetailInputRefusals();
    ASSERT_FALSE(refusals.empty());
    for (const timbercommon::InputRefusal& refusal : refusals) {
        const bool validation = refusal.code >= woodfr::kFrTcLengthNotPositive &&
                                refusal.code <= woodfr::kFrOpEndDistanceOffMember &&
                                !(refusal.code >= woodfr::kFrTcNoOverlap && refusal.code <= woodfr::kFrTcContactTooLong);
        EXPECT_TRUE(validation) << refusal.code;
        EXPECT_EQ(timbercommon_test::UnknownRefusalFields(refusal, names), std::vector<std::string>{}) << refusal.fields;
    }
}

}  // namespace
