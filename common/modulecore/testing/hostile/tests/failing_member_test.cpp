#include "common/modulecore/testing/hostile/failing_member.h"

#include <gtest/gtest.h>

namespace {

using hostile::CheckRun;
using hostile::Json;

// A printout whose member verdict and ratio are given.
CheckRun Verdict(int exitCode, const char* verdict, double ratio)
{
    return {exitCode, Json{{"verdict", verdict}, {"ratio", ratio}, {"points", Json::array()}}.dump(), ""};
}

const Json kMember = Json::parse(R"({"points": [{"forces": {"My": 1000.0}}]})");

hostile::HostileTable LoadsTable()
{
    hostile::HostileTable table;
    table.freelyScaled.push_back({{"points[*].forces.*"}, "loads"});
    return table;
}

// A fake check whose ratio grows with the moment, 1 at 1000 N·m times gain.
CheckRun CheckedAtGain(const Json& member, double gain)
{
    const double ratio = member["points"][0]["forces"]["My"].get<double>() / 1000.0 * gain;
    return ratio > 1.0 ? Verdict(1, "failed", ratio) : Verdict(0, "passed", ratio);
}

TEST(FailingMember, AFailureIsClearAtARatioOf1Point1OrMore)
{
    EXPECT_TRUE(hostile::FailsClearly(Verdict(1, "failed", 1.1)));
    EXPECT_FALSE(hostile::FailsClearly(Verdict(1, "failed", 1.05)));
    EXPECT_FALSE(hostile::FailsClearly(Verdict(1, "not checked", 3.0)));
    EXPECT_FALSE(hostile::FailsClearly(Verdict(0, "passed", 0.5)));
    EXPECT_FALSE(hostile::FailsClearly({1, "not JSON", ""}));
}

// A member failing as written stays as it is; another is raised by 2, 4, ... until it fails
// clearly; one that fails at no factor, or has no load to raise, is none.
TEST(FailingMember, TheMemberIsRaisedByItsLoadsUntilItFailsClearly)
{
    const auto failing = hostile::MadeToFail(kMember, Verdict(1, "failed", 1.3), LoadsTable(),
                                             [](const Json& m) { return CheckedAtGain(m, 1.3); });
    ASSERT_TRUE(failing);
    EXPECT_EQ(failing->factor, 1.0);

    // 0.3 as written: 0.6, 1.2 at a factor of 4.
    const auto raised = hostile::MadeToFail(kMember, Verdict(0, "passed", 0.3), LoadsTable(),
                                            [](const Json& m) { return CheckedAtGain(m, 0.3); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->factor, 4.0);
    EXPECT_EQ(raised->member["points"][0]["forces"]["My"], 4000.0);

    EXPECT_FALSE(hostile::MadeToFail(kMember, Verdict(0, "passed", 1e-5), LoadsTable(),
                                     [](const Json& m) { return CheckedAtGain(m, 1e-5); }));
    const Json unloaded = Json::parse(R"({"points": [{"forces": {"My": 0.0}}]})");
    EXPECT_FALSE(hostile::MadeToFail(unloaded, Verdict(0, "passed", 0.0), LoadsTable(),
                                     [](const Json& m) { return CheckedAtGain(m, 1.0); }));
}

}  // namespace
