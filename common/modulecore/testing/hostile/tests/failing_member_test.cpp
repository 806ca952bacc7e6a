#include "common/modulecore/testing/hostile/failing_member.h"

#include <algorithm>
#include <cmath>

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

// A member failing as written is lowered to just fail clearly; another is raised by 2, 4, ...
// until it fails clearly, then lowered the same way; one that fails at no factor, or has no load
// to raise, is none.
TEST(FailingMember, TheMemberIsRaisedByItsLoadsUntilItFailsClearly)
{
    const auto gain = [](double g) { return [g](const Json& m) { return CheckedAtGain(m, g); }; };
    // 1.3 as written, 0.65 halved; between them 2^(-1/2) gives 0.919, 2^(-1/4) 1.093, 2^(-1/8)
    // 1.192 and 2^(-3/16) 1.142, the lowest above 1.1.
    const auto failing = hostile::WaysToFail(kMember, Verdict(1, "failed", 1.3), LoadsTable(), gain(1.3));
    ASSERT_EQ(failing.size(), 1u);
    EXPECT_DOUBLE_EQ(failing[0].factor, std::pow(2.0, -0.1875));
    EXPECT_EQ(failing[0].way, "as written");

    // 0.3 as written: 0.6 at a factor of 2, 1.2 at 4; between them 4·2^(-1/2) gives 0.849,
    // 4·2^(-1/4) 1.009, 4·2^(-1/8) 1.1004 and 4·2^(-3/16) 1.054.
    const auto raised = hostile::WaysToFail(kMember, Verdict(0, "passed", 0.3), LoadsTable(), gain(0.3));
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_DOUBLE_EQ(raised[0].factor, 4.0 * std::pow(2.0, -0.125));
    EXPECT_DOUBLE_EQ(raised[0].member["points"][0]["forces"]["My"].get<double>(), 4000.0 * std::pow(2.0, -0.125));

    EXPECT_TRUE(hostile::WaysToFail(kMember, Verdict(0, "passed", 1e-5), LoadsTable(), gain(1e-5)).empty());
    const Json unloaded = Json::parse(R"({"points": [{"forces": {"My": 0.0}}]})");
    EXPECT_TRUE(hostile::WaysToFail(unloaded, Verdict(0, "passed", 0.0), LoadsTable(), gain(1.0)).empty());
}

// A fake member of two checks: buckling by N (ratio N / 1e6) and bending by My (My / 1e5), the
// larger governing, each named as the printout names a governing check.
CheckRun TwoChecks(const Json& member)
{
    const Json& forces = member["points"][0]["forces"];
    const double buckling = forces["N"].get<double>() / 1.0e6;
    const double bending = forces["My"].get<double>() / 1.0e5;
    const bool failed = std::max(buckling, bending) > 1.0;
    Json printout{{"verdict", failed ? "failed" : "passed"}, {"ratio", std::max(buckling, bending)},
                  {"points", Json::array({{{"ratio", std::max(buckling, bending)},
                                           {"verification", Json::array({{{"ratio", buckling}}, {{"ratio", bending}}})}}})}};
    printout["governingCheck"] = buckling > bending ? Json{{"text", "N/Nb"}, {"clause", "6.3"}}
                                                    : Json{{"text", "My/Mc"}, {"clause", "6.2"}};
    return {failed ? 1 : 0, printout.dump(), ""};
}

// Each kind of load is raised alone from the member as written, or, where that fails, from the
// member with its loads halved until it passes, so the check it drives fails while the other
// passes; a check already failed in another way is not made to fail again.
TEST(FailingMember, EachCheckIsMadeToFailByItsOwnLoad)
{
    const Json member = Json::parse(R"({"points": [{"forces": {"N": 2.0e5, "My": 1.5e5}}]})");
    const auto ways = hostile::WaysToFail(member, TwoChecks(member), LoadsTable(), TwoChecks);
    ASSERT_EQ(ways.size(), 2u);
    // Bending 1.5 as written, 0.75 halved; 2^(-1/2) gives 1.061, 2^(-1/4) 1.261, 2^(-3/8) 1.157,
    // 2^(-7/16) 1.108.
    EXPECT_EQ(ways[0].way, "as written");
    EXPECT_EQ(ways[0].failedCheck, "My/Mc [6.2]");
    EXPECT_DOUBLE_EQ(ways[0].factor, std::pow(2.0, -0.4375));
    // Halved to N 1e5 (0.1), My 7.5e4 (0.75); N raised by 16 to 1.6e6 (1.6), then 16·2^(-1/2) gives
    // 1.131, 16·2^(-3/4) 0.951, 16·2^(-5/8) 1.037, 16·2^(-9/16) 1.083.
    EXPECT_EQ(ways[1].way, "points[*].forces.N");
    EXPECT_EQ(ways[1].failedCheck, "N/Nb [6.3]");
    EXPECT_EQ(ways[1].Named(), "by points[*].forces.N");
    EXPECT_DOUBLE_EQ(ways[1].factor, 16.0 * std::pow(2.0, -0.5));
    EXPECT_DOUBLE_EQ(ways[1].member["points"][0]["forces"]["N"].get<double>(), 1.0e5 * 16.0 * std::pow(2.0, -0.5));
    EXPECT_EQ(ways[1].member["points"][0]["forces"]["My"], 7.5e4);
}

// A lever that moves no ratio is left after its first check.
TEST(FailingMember, ALeverThatMovesNoRatioIsLeft)
{
    const Json member = Json::parse(R"({"points": [{"forces": {"N": 2.0e5, "My": 0.0, "Mx": 5.0}}]})");
    int checks = 0;
    const auto counted = [&checks](const Json& m) {
        ++checks;
        return TwoChecks(m);
    };
    const hostile::Lever torsion = hostile::LeversOf(member, LoadsTable()).at(1);
    ASSERT_EQ(torsion.name, "points[*].forces.Mx");
    EXPECT_FALSE(hostile::RaisedToFail(member, TwoChecks(member), torsion, counted));
    EXPECT_EQ(checks, 1);
}

// The failed check is the governing one, and of deflections, with the lines that failed.
TEST(FailingMember, TheFailedCheckIsNamedAsThePrintoutNamesIt)
{
    const Json deflected = Json::parse(R"json({
      "verdict": "failed", "ratio": 1.4, "governingPoint": {"point": 1},
      "governingCheck": {"text": "deflections over load-case set 1", "clause": ""},
      "points": [{"deflections": {"lines": [
        {"line": "u fin,y = 46 mm  >  u fin,max,y = L/125 = 32 mm", "verdict": "failed"},
        {"line": "u inst,y = 11.7 mm  <  u inst,max,y = L/300 = 13.3333 mm", "verdict": "passed"},
        {"line": "u fin,z: not checkable (no load cases)", "verdict": "failed"}]}}]
    })json");
    EXPECT_EQ(hostile::FailedCheckOf({1, deflected.dump(), ""}), "deflections over load-case set 1: u fin,y, u fin,z");
    const Json detailed = Json::parse(R"({"governingCheck": {"text": "detailed checks: Notch at a support", "clause": ""}})");
    EXPECT_EQ(hostile::FailedCheckOf({1, detailed.dump(), ""}), "detailed checks: Notch at a support");
}

}  // namespace
