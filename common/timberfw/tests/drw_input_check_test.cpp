// Whether the detailed checks' input fits the member, on the 4 m solid beam of detail_beam.json
// (h = 0.3 m everywhere; |Vz| is 30 kN at the start and 18 kN at the end, so a notch sits at the
// start). Each case changes one value of an input that fits.
#include <functional>
#include <string>

#include "common/timbercommon/tests/refusal_fields.h"
#include "common/timberfw/drw_ids.h"
#include "common/timberfw/drw_input_check.h"
#include "common/timberfw/ec5_detail_fields.h"
#include "common/timberfw/tests/detail_checks_fixture.h"

namespace timberfwtest {
namespace {

using timberfw::EC5_DetailInput;

class DetailInputCheck : public DetailChecksFixture {
protected:
    void SetUp() override
    {
        DetailChecksFixture::SetUp();
        SwitchAllOn();
    }
    int Check() { return timberfw::ValidateDetailInput(input_, &data_); }
};

TEST_F(DetailInputCheck, TheFixtureInputFits) { EXPECT_EQ(Check(), 1); }

// Comparisons are strict; positions of mode 0 are fractions of L = 4 m.
TEST_F(DetailInputCheck, EachConditionRejectsItsBoundary)
{
    const struct {
        const char* name;
        std::function<void(EC5_DetailInput&)> change;
        int valid;
    } cases[] = {
        {"l = 0", [](auto& in) { in.TransComp.L = 0.0; }, 0},
        {"l = L", [](auto& in) { in.TransComp.L = 4.0; }, 0},
        {"l1 = 0", [](auto& in) { in.TransComp.L1 = 0.0; }, 0},
        {"L - l = l1", [](auto& in) { in.TransComp = {.A = 0.1, .L = 0.5, .L1 = 3.5, .Enabled = true}; }, 0},
        {"a = 0", [](auto& in) { in.TransComp.A = 0.0; }, 0},
        {"L - l - l1 = a", [](auto& in) { in.TransComp = {.A = 2.0, .L = 0.5, .L1 = 1.5, .Enabled = true}; }, 0},
        {"L - l - l1 just above a", [](auto& in) { in.TransComp = {.A = 1.875, .L = 0.5, .L1 = 1.5, .Enabled = true}; }, 1},
        {"compression off ignores it", [](auto& in) { in.TransComp = {.L = 0.0, .Enabled = false}; }, 1},
        {"five positions, four sizes",
         [](auto& in) { in.Openings.Positions = {0.1, 0.2, 0.3, 0.4, 0.5}; in.Openings.Sizes = {0.03, 0.03, 0.03, 0.03}; }, 0},
        {"no positions", [](auto& in) { in.Openings.Positions.clear(); in.Openings.Sizes.clear(); }, 0},
        {"size 0", [](auto& in) { in.Openings.Sizes = {0.0}; }, 0},
        // 0.25 and 0.75 of 4 m are 1 m and 3 m: a 0.25 m opening fits at both.
        {"0.25 and 0.75 of L", [](auto& in) { in.Openings.Positions = {0.25, 0.75}; in.Openings.Sizes = {0.25, 0.25}; }, 1},
        // 0.99 of 4 m is 3.96 m: the edge of a 0.1 m opening is at 4.01 m.
        {"beyond the end as a fraction", [](auto& in) { in.Openings.Positions = {0.99}; in.Openings.Sizes = {0.1}; }, 0},
        {"edge on the start", [](auto& in) { in.Openings = {.PositionMode = 1, .Positions = {0.05}, .Sizes = {0.1}, .MemberLength = 4.0, .Enabled = 1}; }, 0},
        {"edge on the end", [](auto& in) { in.Openings = {.PositionMode = 1, .Positions = {3.875}, .Sizes = {0.25}, .MemberLength = 4.0, .Enabled = 1}; }, 0},
        {"in metres", [](auto& in) { in.Openings = {.PositionMode = 1, .Positions = {3.75}, .Sizes = {0.25}, .MemberLength = 4.0, .Enabled = 1}; }, 1},
        {"as deep as the member", [](auto& in) { in.Openings.Sizes = {0.3}; }, 0},
        {"openings off ignores them", [](auto& in) { in.Openings.Positions.clear(); in.Openings.Enabled = 0x100; }, 1},
        {"he = 0", [](auto& in) { in.Notch.He = 0.0; }, 0},
        {"he = h", [](auto& in) { in.Notch.He = 0.3; }, 0},
        {"x = 0", [](auto& in) { in.Notch.X = 0.0; }, 0},
        {"x = L", [](auto& in) { in.Notch.X = 4.0; }, 0},
        {"inclined without a slope", [](auto& in) { in.Notch.Case = 1; in.Notch.SlopeLength = 0.0; }, 0},
        {"inclined with a slope", [](auto& in) { in.Notch.Case = 1; in.Notch.SlopeLength = 0.5; }, 1},
        {"inclined slope = L", [](auto& in) { in.Notch.Case = 1; in.Notch.SlopeLength = 4.0; }, 0},
        {"right-angled slope = L", [](auto& in) { in.Notch.SlopeLength = 4.0; }, 0},
        {"notch off ignores it", [](auto& in) { in.Notch = {.He = 0.0, .Enabled = false}; }, 1},
    };
    const EC5_DetailInput fits = input_;
    for (const auto& c : cases) {
        input_ = fits;
        c.change(input_);
        EXPECT_EQ(Check(), c.valid) << c.name;
    }
}

// Every condition refuses with the text of a bad input and names the fields a host shows the
// user: fields of the framework's input or values of the member.
TEST(DetailInputRefusals, EachNamesFieldsOfTheInputOrTheMember)
{
    std::vector<std::string> names;
    for (const timberfw::EC5_DetailField& field : timberfw::Ec5DetailFields()) names.emplace_back(field.name);
    const std::vector<timbercommon::InputRefusal> refusals = timberfw::DetailInputRefusals();
    ASSERT_FALSE(refusals.empty());
    for (const timbercommon::InputRefusal& refusal : refusals) {
        EXPECT_EQ(refusal.code, static_cast<int>(timberfw::drw::kBadInputText)) << refusal.fields;
        EXPECT_EQ(timbercommon_test::UnknownRefusalFields(refusal, names), std::vector<std::string>{}) << refusal.fields;
    }
}

// The fields come with the condition that refused: the second opening too deep for the member
// names the size and the depth, the notch deeper than the member at its support its own.
TEST_F(DetailInputCheck, ARefusalNamesTheFieldsOfItsCondition)
{
    input_.Openings.PositionMode = 1;
    input_.Openings.Positions = {1.0, 3.0};
    input_.Openings.Sizes = {0.1, 0.3};  // h = 0.3 is not above d = 0.3
    timbercommon::InputRefusal refusal = timberfw::DetailInputRefusal(input_, &data_);
    EXPECT_EQ(refusal.code, static_cast<int>(timberfw::drw::kBadInputText));
    EXPECT_STREQ(refusal.fields, "openings.sizes, sectionDepth");
    input_.Openings.Enabled = 0;
    input_.Notch.He = 0.3;
    refusal = timberfw::DetailInputRefusal(input_, &data_);
    EXPECT_STREQ(refusal.fields, "notch.he, sectionDepth");
    input_.Notch.Enabled = false;
    EXPECT_FALSE(timberfw::DetailInputRefusal(input_, &data_).Refused());
}

}  // namespace
}  // namespace timberfwtest
