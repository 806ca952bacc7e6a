// The member-check run around the driver: the message of a member without a check result, the
// member-level messages, the load factor's end moments and the reported points.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/member_checks.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace {

using namespace nenlib;

struct Message {
    float number;
    float aux;
    int16_t clause1, clause2, clause3;
    bool operator==(const Message&) const = default;
};

std::vector<Message> Messages(const NLIB_Model& m)
{
    std::vector<Message> out;
    for (int i = 0; i < m.CheckLineCount; ++i) {
        const NLIB_CheckLine& l = m.CheckLines[i];
        if (l.Status != kStatusMessage) continue;
        out.push_back({l.Value, l.Aux, l.Clause1, l.Clause2, l.Clause3});
    }
    return out;
}

struct MessageCase {
    const char* name;
    std::function<void(TestModel&)> set;
    std::vector<Message> messages;
};

class MemberMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(MemberMessages, AddedAfterTheDriver)
{
    TestModel t;
    GetParam().set(t);
    RunMemberChecks(&t.context, &t.model);
    EXPECT_EQ(Messages(t.model), GetParam().messages);
}

const Message k57{57.0f, 0.0f, 0, 0, -1};

INSTANTIATE_TEST_SUITE_P(Cases, MemberMessages, testing::Values(
    MessageCase{"no_forces_at_all_only_57", [](TestModel&) {}, {k57}},
    MessageCase{"check_flag_a", [](TestModel& t) { t.model.Member.CheckFlagA = 1; }, {k57, {45.0f, 0.0f, 0, 0, 0}}},
    MessageCase{"check_flag_2_is_not_set", [](TestModel& t) { t.model.Member.CheckFlagB = 2; }, {k57}},
    MessageCase{"channel_bent_about_z",
                [](TestModel& t) {
                    t.Section().Type = 8;
                    t.Forces(3).Mz = 60000.0f;
                },
                {{66.0f, 0.0f, 0, 0, 0}}},  // the bending line is a check result: no 57
    MessageCase{"channel_without_bending_about_z", [](TestModel& t) { t.Section().Type = 8; }, {k57}},
    // type 18 is classified plate by plate: a load level 1.5 off 50 gives 75, 1.0 off does not
    MessageCase{"load_level_51_5",
                [](TestModel& t) {
                    t.Section().Type = 18;
                    t.model.Member.Work[kWorkLoadLevel] = 51.5f;
                },
                {k57, {75.0f, -1.0f, 26300, 26304, 0}}},
    MessageCase{"load_level_49", [](TestModel& t) { t.Section().Type = 18; t.model.Member.Work[kWorkLoadLevel] = 49.0f; },
                {k57}},
    MessageCase{"castellated_type_22", [](TestModel& t) { t.Section().Type = 22; },
                {k57, {87.0f, -1.0f, 26500, 26501, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemberChecks, WithoutAGoverningLineOnlyTheEndPointsAreReported)
{
    TestModel t;
    RunMemberChecks(&t.context, &t.model);
    const NLIB_Point* p = t.model.Geometry.Points;
    EXPECT_EQ(p[0].Code, kPointPlain | kPointReported);
    EXPECT_EQ(p[1].Code, kPointPlain | kPointReported);
    EXPECT_EQ(p[2].Code, kPointPlain);
    EXPECT_EQ(p[3].Code, kPointPlain);
}

TEST(MemberChecks, ALoadFactorAbove1TurnsTheEndPointsMomentsIntoEndMoments)
{
    TestModel t;
    t.model.Settings.LoadFactor = 1.25f;
    t.Forces(1).My = 4.0e6f;  // end A: 0.25 × 4e6 = 1e6
    t.Forces(2).My = -2.0e6f; // end B through the other end's point: 0.25 × -2e6 = -5e5
    t.Forces(2).Mz = 8.0e6f;  // not the section's axis
    RunMemberChecks(&t.context, &t.model);
    EXPECT_FLOAT_EQ(t.model.Member.EndMoment[0][0], 1.0e6f);
    EXPECT_FLOAT_EQ(t.model.Member.EndMoment[1][0], -5.0e5f);
    EXPECT_EQ(t.model.Member.EndMoment[1][1], 0.0f);
    EXPECT_EQ(t.model.Activity.EndBendingY, 1);
}

TEST(MemberChecks, ALoadFactorOf1LeavesTheEndMoments)
{
    TestModel t;
    t.model.Settings.LoadFactor = 1.0001f;
    t.Forces(1).My = 4.0e6f;
    RunMemberChecks(&t.context, &t.model);
    EXPECT_EQ(t.model.Member.EndMoment[0][0], 0.0f);
}

}  // namespace
