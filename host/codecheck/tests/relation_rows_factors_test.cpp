// A length factor held by the length it gives (0.1 m at least; relation_rows_factors.cpp), not by a
// floor of its own: the restraints of real layouts written as one factor pass without a word, the
// same factors slipped by a hundred or a thousand are refused naming the field and the length
// they give.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/tests/section_door_members.h"

namespace relation_rows_factors_test {

using section_door_members::Json;
using section_door_members::Said;
using section_door_members::SaidOf;

constexpr const char* kTrust = "; --trust-units checks it as written";

// A member of length L: an IPE 600's area and extents in steel, a glulam beam 1400 x 140 in
// timber; relative buckling lengths (-1: the member's).
Json Member(bool timber, double L)
{
    Json member = timber ? section_door_members::MemberFile({{23, 0.196}, {1, 1.4}, {4, 0.14}}, {{15, 2.4e7}}, 43)
                         : section_door_members::MemberFile({{23, 0.0156}, {1, 0.6}, {4, 0.22}}, {{4, 2.35e8}});
    member["definition"]["memberLength"] = L;
    return member;
}

struct FactorCase {
    const char* what;
    const char* code;
    bool timber;
    double L;
    const char* field;  // a JSON pointer
    Json value;
    std::string refused;  // empty: read without a word
};

void ExpectEach(const std::vector<FactorCase>& cases, void (*extra)(Json&) = nullptr)
{
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.what);
        Json member = Member(c.timber, c.L);
        if (extra) extra(member);
        member[Json::json_pointer(c.field)] = c.value;
        const Said said = SaidOf(member, c.code);
        EXPECT_EQ(said.refusals, c.refused);
        EXPECT_EQ(said.warnings, "");
    }
}

// The definition's factors times the length each code takes them over: CoefY and CoefZ the system
// length about their axis (-1: the member's), a flange's the member length.
TEST(FactorLengths, ADefinitionsFactorIsHeldByTheLengthItGives)
{
    const std::string anyMember = " m, shorter than any member buckles over (0.1 m at least)" + std::string(kTrust);
    ExpectEach({
        // Purlins every 1.2 m on a 30 m glulam roof beam: 0.04 x 30 = 1.2 m.
        {"glulam roof beam, purlins at 1.2 m", "EC5", true, 30.0, "/definition/parameters/UppFlangeCoef", 0.04, ""},
        // A 30 m chord held about z every 1.5 m: 0.05 x 30 = 1.5 m.
        {"chord held every 1.5 m", "NS 3472:2001", false, 30.0, "/definition/parameters/CoefZ", 0.05, ""},
        // Steel rafters: 24 m with purlins at 1.2 m (0.05), 40 m with purlins at 1.8 m (0.045).
        {"24 m rafter", "SNiP II-23-81", false, 24.0, "/definition/parameters/UppFlangeCoef", 0.05, ""},
        {"40 m rafter", "AIJ-ASD 05", false, 40.0, "/definition/parameters/UppFlangeCoef", 0.045, ""},
        // Restraints every 0.3 m over a 60 m chord: 0.005 x 60 = 0.3 m.
        {"60 m chord held every 0.3 m", "BS 5950:2000", false, 60.0, "/definition/parameters/CoefZ", 0.005, ""},
        // 0.05 x 2 = 0.1 m, the least; 0.049 x 2 = 0.098 m below it.
        {"0.1 m exactly", "PN-B-03150", true, 2.0, "/definition/parameters/CoefY", 0.05, ""},
        {"just below 0.1 m", "PN-B-03150", true, 2.0, "/definition/parameters/CoefY", 0.049,
         "definition.parameters.CoefY = 0.049 times definition.bucklingLengthY = -1 times definition.memberLength = 2 "
         "m gives 0.098" + anyMember},
        // The 60 m chord's 0.005 ÷ 100: 5e-5 x 60 = 0.003 m.
        {"0.005 ÷ 100", "BS 5950:2000", false, 60.0, "/definition/parameters/CoefZ", 0.00005,
         "definition.parameters.CoefZ = 5e-05 times definition.bucklingLengthZ = -1 times definition.memberLength = 60 "
         "m gives 0.003" + anyMember},
        // The roof beam's 0.04 ÷ 1000: 4e-5 x 30 = 0.0012 m.
        {"0.04 ÷ 1000", "EC5", true, 30.0, "/definition/parameters/UppFlangeCoef", 0.00004,
         "definition.parameters.UppFlangeCoef = 4e-05 times definition.memberLength = 30 m gives 0.0012" + anyMember},
        // Values by type: each double, 0.001 x 6 = 0.006 m.
        {"by type", "EC5", true, 6.0, "/definition/parameters/LowFlangeCoef", Json{{"doubles", {0.001}}},
         "definition.parameters.LowFlangeCoef.doubles[0] = 0.001 times definition.memberLength = 6 m gives 0.006" +
             anyMember},
        // 1 ÷ 100 over a 12 m system length still gives 0.12 m: a real spacing, which the door
        // cannot tell from a slip.
        {"1 ÷ 100 over 12 m", "NS 3472:2001", false, 12.0, "/definition/parameters/CoefY", 0.01, ""},
    });
}

// steelno takes a flange's factor over the system length about z, every other code over the
// member length: 0.04 of a 30 m member held about z at 2 m is 0.08 m in steelno, 1.2 m in BS 5950.
TEST(FactorLengths, EachCodeTakesAFlangesFactorOverItsOwnLength)
{
    const auto heldAtTwoMetres = [](Json& member) { member["definition"]["bucklingLengthZ"] = 2.0; };
    ExpectEach({{"steelno", "NS 3472:2001", false, 30.0, "/definition/parameters/UppFlangeCoef", 0.04,
                 "definition.parameters.UppFlangeCoef = 0.04 times definition.bucklingLengthZ = 2 m gives 0.08 m, "
                 "shorter than any member buckles over (0.1 m at least)" + std::string(kTrust)},
                {"BS 5950", "BS 5950:2000", false, 30.0, "/definition/parameters/UppFlangeCoef", 0.04, ""}},
               heldAtTwoMetres);
}

// A segment's factor times its segment, a share of the system length (buckling about y and z) or
// of the member (the flanges): an IPE 600 of 20 m with the upper flange held at every twentieth
// written as one segment, 0.05 x 20 = 1 m; its slip ÷ 100 gives 0.01 m. A segment shorter than
// 0.2 m is held by half its length: a restraint at a column face 0.15 m from the end of a 6 m
// member leaves a segment of (1 - 0.975) x 6 = 0.15 m, held at both ends (0.5) over 0.075 m.
TEST(FactorLengths, ASegmentsFactorIsHeldByTheLengthItGivesOverItsSegment)
{
    const struct {
        const char* what;
        double L;
        const char* subject;
        std::vector<double> from, to, factor;
        std::string refused;
    } cases[] = {
        {"IPE 600 held at every twentieth", 20.0, "upperFlange", {0.0}, {1.0}, {0.05}, ""},
        {"the same ÷ 100", 20.0, "upperFlange", {0.0}, {1.0}, {0.0005},
         "subjects.upperFlange[0].factor = 0.0005 times its segment, 0 to 1 of definition.memberLength = 20 m, gives "
         "0.01 m, shorter than any member buckles over (0.1 m at least)" + std::string(kTrust)},
        {"a short end segment held at both ends", 6.0, "upperFlange", {0.0, 0.975}, {0.975, 1.0}, {1.0, 0.5}, ""},
        {"the same below half its length", 6.0, "upperFlange", {0.0, 0.975}, {0.975, 1.0}, {1.0, 0.4},
         "subjects.upperFlange[1].factor = 0.4 times its segment, 0.975 to 1 of definition.memberLength = 6 m, gives "
         "0.06 m, shorter than half its segment's 0.15 m, over which a segment held at both ends buckles (0.075 m at "
         "least)" + std::string(kTrust)},
        // Half of a 30 m chord's system length about z, 15 m: 0.02 x 15 = 0.3 m, 0.002 x 15 = 0.03 m.
        {"half a chord held every 0.3 m", 30.0, "bucklingZ", {0.0, 0.5}, {0.5, 1.0}, {0.02, 1.0}, ""},
        {"the same ÷ 10", 30.0, "bucklingZ", {0.0, 0.5}, {0.5, 1.0}, {0.002, 1.0},
         "subjects.bucklingZ[0].factor = 0.002 times its segment, 0 to 0.5 of definition.bucklingLengthZ = -1 times "
         "definition.memberLength = 30 m, gives 0.03 m, shorter than any member buckles over (0.1 m at least)" +
             std::string(kTrust)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json member = Member(false, c.L);
        Json segments = Json::array();
        for (std::size_t i = 0; i < c.from.size(); ++i)
            segments.push_back({{"from", c.from[i]}, {"to", c.to[i]}, {"factor", c.factor[i]}});
        member["subjects"] = {{c.subject, segments}};
        const Said said = SaidOf(member, "BS 5950:2000");
        EXPECT_EQ(said.refusals, c.refused);
        EXPECT_EQ(said.warnings, "");
    }
}

// A buckling length in m is held by its own span (0.1 m at least), not by its member's length: a
// 30 m chord held about z every 0.5 m is real. -f is held by the length it gives: -0.005 of 30 m
// is 0.15 m, -0.001 of it 0.03 m.
TEST(FactorLengths, ABucklingLengthIsHeldByItselfNotByItsMember)
{
    const std::string trust(kTrust);
    ExpectEach({
        {"held every 0.5 m", "NS 3472:2001", false, 30.0, "/definition/bucklingLengthZ", 0.5, ""},
        // 10 m ÷ 100 is 0.1 m: a spacing as real as any, which the door cannot tell.
        {"10 m ÷ 100", "NS 3472:2001", false, 10.0, "/definition/bucklingLengthZ", 0.1, ""},
        {"below 0.1 m", "NS 3472:2001", false, 10.0, "/definition/bucklingLengthZ", 0.099,
         "definition.bucklingLengthZ = 0.099 m is below the buckling length of any member (0.1 m at least); the file "
         "takes m" + trust},
        {"-f giving 0.15 m", "EC5", true, 30.0, "/definition/bucklingLengthY", -0.005, ""},
        {"-f giving 0.03 m", "EC5", true, 30.0, "/definition/bucklingLengthY", -0.001,
         "definition.bucklingLengthY = -0.001 (0.001 times definition.memberLength = 30 m: 0.03 m) is shorter than any "
         "member buckles over (0.1 m at least)" + trust},
    });
}

// steelnl: a buckling length, |bucklingCoef| times the system length, and a lateral-buckling
// reference length, ltbCoef times the length about z, each 0.1 m at least: a 60 m chord held
// every 0.3 m (0.005 x 60) and braced laterally at 1.2 m (0.02 x 60) is real; 0.001 x 60 = 0.06 m
// is not.
TEST(FactorLengths, ASteelnlFactorIsHeldByTheLengthItGives)
{
    const struct {
        const char* key;
        double coefficient;
        std::string refused;
    } cases[] = {
        {"bucklingCoefZ", 0.005, ""},
        {"ltbCoefA", 0.02, ""},
        {"ltbCoefB", 0.001,
         "definition.ltbCoefB = 0.001 times definition.lengthZ = 60 m: a lateral-buckling reference length of 0.06 m "
         "is shorter than any member buckles over (0.1 m at least)" + std::string(kTrust)},
        {"bucklingCoefZ", 0.001,
         "definition.bucklingCoefZ = 0.001 times definition.lengthZ = 60 m: a buckling length of 0.06 m is shorter "
         "than any member buckles over (0.1 m at least)" + std::string(kTrust)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.coefficient));
        Json member = section_door_members::SteelnlMemberFile();
        member["definition"]["lengthY"] = 60.0;
        member["definition"]["lengthZ"] = 60.0;
        member["definition"][c.key] = c.coefficient;
        const Said said = SaidOf(member, "steelnl");
        EXPECT_EQ(said.refusals, c.refused);
        EXPECT_EQ(said.warnings, "");
    }
}

}  // namespace relation_rows_factors_test
