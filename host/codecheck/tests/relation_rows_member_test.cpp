// Lengths at the door: a member's and its buckling lengths held to what members have, a length
// given as -f times another by the factor and the length it gives (the rows of the member,
// relation_rows_lengths.cpp and relation_rows_member.cpp; relation_rows_factors_test.cpp holds the
// factors of the keys and segments); and the material's values that no grade has together.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/read/door.h"

#include "host/codecheck/tests/section_door_members.h"

namespace relation_rows_member_test {

using section_door_members::FirstRefusal;
using section_door_members::Json;
using section_door_members::Read;
using section_door_members::Said;
using section_door_members::SaidOf;

// A 6 m member with relative buckling lengths (-1: once the member length) and one segment about
// each axis over the whole member, factor 1.
Json Member()
{
    Json member = section_door_members::MemberFile({{23, 0.02}, {1, 0.2}, {4, 0.1}}, {{15, 2.4e7}}, 43);
    member["definition"]["bucklingLengthY"] = -1.0;
    member["definition"]["bucklingLengthZ"] = -1.0;
    member["subjects"] = {{"bucklingY", {{{"from", 0.0}, {"to", 1.0}, {"factor", 1.0}}}},
                          {"bucklingZ", {{{"from", 0.0}, {"to", 1.0}, {"factor", 1.0}}}}};
    return member;
}

std::string First(const Json& member) { return FirstRefusal(Read(member), "EC5"); }

// Lengths as written are no refusal; 0 is "no length", a segment factor of 0 no buckling, -1 none.
TEST(MemberRelations, RealLengthsAndNoLengthAreRead)
{
    Json member = Member();
    EXPECT_EQ(First(member), "");
    member["definition"]["bucklingLengthY"] = 0.12;  // braced every 0.12 m
    member["subjects"]["bucklingY"][0]["factor"] = 0.0;
    member["subjects"]["bucklingZ"][0]["factor"] = -1.0;
    EXPECT_EQ(First(member), "");
    member["definition"]["bucklingLengthZ"] = -0.2;  // braced at fifths
    EXPECT_EQ(First(member), "");
    member["definition"]["memberLength"] = 0.0;
    member["definition"]["bucklingLengthZ"] = 0.0;
    EXPECT_EQ(First(member), "");
}

// 6 m slipped by a thousand, in each place a length is given, is named by the field slipped; a
// length given as -f times the member length by f, and by the length it gives.
TEST(MemberRelations, ALengthSlippedByAThousandIsRefusedNamingItsField)
{
    const struct {
        const char* name;
        const char* field;
        Json value;
        const char* said;
    } cases[] = {
        {"a member in km", "/definition/memberLength", 0.006,
         "definition.memberLength = 0.006 m is below the length of any timber member (0.1 m at least); the file "
         "takes m; --trust-units checks it as written"},
        {"a member in mm", "/definition/memberLength", 6000.0,
         "definition.memberLength = 6000 m is above the length of any timber member (100 m at most); written in mm "
         "or cm? 6000 mm is 6 m, 6000 cm is 60 m; --trust-units checks it as written"},
        {"a buckling length in km", "/definition/bucklingLengthY", 0.006,
         "definition.bucklingLengthY = 0.006 m is below the buckling length of any member (0.1 m at least); the file "
         "takes m; --trust-units checks it as written"},
        {"a factor ÷ 1000", "/definition/bucklingLengthZ", -0.001,
         "definition.bucklingLengthZ = -0.001 (0.001 times definition.memberLength = 6 m: 0.006 m) is shorter than "
         "any member buckles over (0.1 m at least); --trust-units checks it as written"},
        {"a factor × 1000", "/definition/bucklingLengthZ", -1000.0,
         "definition.bucklingLengthZ = -1000 (1000 times the member length) is above the length factor of any member "
         "(20 at most); --trust-units checks it as written"},
        {"a segment's factor ÷ 1000", "/subjects/bucklingZ/0/factor", 0.001,
         "subjects.bucklingZ[0].factor = 0.001 times its segment, 0 to 1 of definition.bucklingLengthZ = -1 times "
         "definition.memberLength = 6 m, gives 0.006 m, shorter than any member buckles over (0.1 m at least); "
         "--trust-units checks it as written"},
        {"a segment's factor below 0", "/subjects/bucklingZ/0/factor", -0.5,
         "subjects.bucklingZ[0].factor = -0.5 is below 0: the length factor of any segment takes 0 (no buckling over "
         "the segment (in steeljp, steelru and steelno: none)) or up to 20, giving 0.1 m at least; --trust-units "
         "checks it as written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json member = Member();
        member[Json::json_pointer(c.field)] = c.value;
        EXPECT_EQ(First(member), c.said);
    }
}

// A length -f times a member length of 0.5 m with f = 0.15 is 0.075 m, shorter than any member
// buckles over, though f lies within the factors' span.
TEST(MemberRelations, ALengthGivenAsAFactorIsHeldByTheLengthItGives)
{
    Json member = Member();
    member["definition"]["memberLength"] = 0.5;
    member["definition"]["bucklingLengthY"] = -0.15;
    EXPECT_EQ(First(member), "definition.bucklingLengthY = -0.15 (0.15 times definition.memberLength = 0.5 m: 0.075 "
                             "m) is shorter than any member buckles over (0.1 m at least); --trust-units checks it as "
                             "written");
}

// A member at least half as long as its section is deep: a 12 m beam 0.4 m deep written 0.12 m is
// shorter than half its depth (0.2 m), though longer than the 0.1 m of any member.
TEST(MemberRelations, AMemberIsAtLeastHalfAsLongAsItsSectionIsDeep)
{
    Json member = Member();
    member["section"]["properties"] = {{"h", 0.4}, {"b", 0.1}, {"A", 0.04}};
    member["definition"]["memberLength"] = 0.2;
    EXPECT_EQ(First(member), "");
    member["definition"]["memberLength"] = 0.12;
    EXPECT_EQ(First(member), "definition.memberLength = 0.12 m is shorter than half of section.properties.h = 0.4 m: "
                             "a piece shorter than half its section's depth or width is a part of a joint, not a "
                             "member; the file takes m; --trust-units checks it as written");
}

// A timber member is no longer than the longest glulam made and carried in one piece (60 m);
// beyond 100 m it is refused: the shortest example, 1.2 m, typed in cm is 120. A steel member
// reaches 200 m, refused beyond 400 m; a member of no known material takes the wider span.
TEST(MemberRelations, ATimberMemberIsNoLongerThanTheLongestGlulam)
{
    const struct {
        const char* code;
        bool timber;
        double length;
        const char* refused;  // empty: read
        const char* warned;   // empty: none
    } cases[] = {
        {"EC5", true, 60.0, "", ""},
        {"PN-B-03150", true, 0.1, "", ""},
        {"EC5_FR_12_05_2003", true, 80.0, "",
         "definition.memberLength = 80 m is above the length of any timber member (0.1 to 60 m): written in cm? 80 cm "
         "is 0.8 m"},
        {"EC5 - Finnish NAD", true, 120.0,
         "definition.memberLength = 120 m is above the length of any timber member (100 m at most); written in cm or "
         "mm? 120 cm is 1.2 m, 120 mm is 0.12 m; --trust-units checks it as written",
         ""},
        {"PN-B-03150", true, 400.0,
         "definition.memberLength = 400 m is above the length of any timber member (100 m at most); written in cm or "
         "mm? 400 cm is 4 m, 400 mm is 0.4 m; --trust-units checks it as written",
         ""},
        {"BS 5950:2000", false, 150.0, "", ""},
        {"", false, 300.0, "",
         "definition.memberLength = 300 m is above the length of any member (0.1 to 200 m): written in cm or mm? 300 "
         "cm is 3 m, 300 mm is 0.3 m"},
        {"AIJ-ASD 05", false, 450.0,
         "definition.memberLength = 450 m is above the length of any member (400 m at most); written in cm or mm? 450 "
         "cm is 4.5 m, 450 mm is 0.45 m; --trust-units checks it as written",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.length));
        Json member = Member();
        if (!c.timber) member["material"]["reals"] = Json::object();
        member["definition"]["memberLength"] = c.length;
        const Said said = SaidOf(member, c.code);
        EXPECT_EQ(said.refusals, c.refused);
        EXPECT_EQ(said.warnings, c.warned);
    }
}

// A case's factor in a combination, a partial factor times a combination factor, lies from ψ2 =
// 0.2 of a quasi-permanent combination to γQ 1.5 to 1.6 (0.1 to 2 with room; refused below 0.05
// and above 4); 0 is a case that does not act (ψ = 0). A factor × 0.01, reversed or × 100 is meant
// by no engineer in any unit: refused whatever the user trusts.
TEST(MemberRelations, ACombinationFactorIsHeldToRealCombinations)
{
    const char* takes = ": it takes 0 (the case does not act in the combination, ψ = 0) or 0.05 to 4";
    const struct {
        double factor;
        std::string refused;  // empty: read
        std::string warned;   // empty: none
    } cases[] = {
        {1.35, "", ""},
        {1.5, "", ""},
        {0.2, "", ""},
        {0.0, "", ""},
        {2.0, "", ""},
        {3.0, "",
         "loadCases.combinations[0].components[1].factor = 3 lies outside the usual span of a load factor of a "
         "combination (0.1 to 2): checked as written"},
        {0.0135, std::string("loadCases.combinations[0].components[1].factor: a load factor of a combination of 0.0135") + takes, ""},
        {0.003, std::string("loadCases.combinations[0].components[1].factor: a load factor of a combination of 0.003") + takes, ""},
        {-1.5, std::string("loadCases.combinations[0].components[1].factor: a load factor of a combination of -1.5") + takes, ""},
        {150.0, std::string("loadCases.combinations[0].components[1].factor: a load factor of a combination of 150") + takes, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        Json member = Member();
        member["loadCases"] = Json::parse(R"({"cases": [{"number": 1, "nature": 0, "durationClass": 1,
                                                         "deflections": {"y": [0.0, 0.01, 0.0]}},
                                                        {"number": 2, "nature": 1, "durationClass": 3}],
                                              "combinations": [{"name": "CO1", "components": [{"case": 1},
                                                                                              {"case": 2}]}]})");
        member["loadCases"]["combinations"][0]["components"][1]["factor"] = c.factor;
        for (bool trustUnits : {false, true}) {
            const Said said = SaidOf(member, "EC5", trustUnits);
            EXPECT_EQ(said.refusals, c.refused) << trustUnits;
            EXPECT_EQ(said.warnings, c.warned) << trustUnits;
        }
    }
}

// The factors of every timber strength: γM below 1.15, the least of an ultimate limit state (EN
// 1995-1-1 Table 2.3: 1.2 of LVL, plywood and OSB; the national annexes 1.15 of glulam and LVL;
// PN-B-03150: 1.3), outside fire design, and k_ls (k_sys) above 1.2 (laminated decks, EN 1995-1-1
// Figure 6.12) are warned of, so that the two swapped (γM 1.0 and k_ls 1.3; γM 1.1 and k_ls 1.2 of an
// LVL joist's 1.2 and 1.1) are never silent; in fire design 1.0 is γM's own.
TEST(MemberRelations, ThePartialAndSystemFactorsOfTimberAreHeldToWhatTheyMean)
{
    const auto gamma = [](const char* value) {
        return "definition.parameters.gammaM0 = " + std::string(value) +
               " is below the partial factor γM of any ultimate limit state (1.15 at least, the least the national "
               "annexes take for glulam and LVL) outside fire design (case.integers.fireDesign 0): 1.0 is that of "
               "fire and accidental design; another factor swapped in? checked as written";
    };
    const std::string system = "definition.parameters.SystemCoeff = 1.3 lies outside the usual span of a system "
                               "strength factor k_ls (k_sys) (1 to 1.2): another factor swapped in? checked as written";
    const struct {
        const char* code;
        double gammaM;
        double ks;  // 0: not given
        int fire;
        std::string warned;
    } cases[] = {
        {"EC5", 1.3, 1.0, 0, ""},
        {"EC5", 1.2, 1.1, 0, ""},
        {"EC5", 1.15, 1.2, 0, ""},
        {"EC5", 1.149, 1.2, 0, gamma("1.149")},
        {"EC5", 1.1, 1.2, 0, gamma("1.1")},
        {"EC5 - Finnish NAD", 1.1, 1.2, 0, gamma("1.1")},
        {"EC5_FR_12_05_2003", 1.1, 1.2, 0, gamma("1.1")},
        {"EC5", 1.0, 1.3, 0, system + " | " + gamma("1")},
        {"EC5 - Finnish NAD", 1.0, 1.0, 0, gamma("1")},
        {"EC5_FR_12_05_2003", 1.25, 1.3, 0, system},
        {"EC5", 1.0, 1.0, 1, ""},
        {"EC5", 1.1, 1.0, 1, ""},
        {"PN-B-03150", 1.0, 0.0, 0, gamma("1")},
        {"PN-B-03150", 1.1, 0.0, 0, gamma("1.1")},
        {"PN-B-03150", 1.15, 0.0, 0, ""},
        {"PN-B-03150", 1.3, 0.0, 0, ""},
        {"EC5_FR_12_05_2003", -1.0, 0.0, 0, gamma("1")},  // γM 1.0 given by type (marked -1 here)
        // steelru's gammaM0 is a working-condition factor γc, 1.0 for most members.
        {"SNiP II-23-81", 1.0, 0.0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.gammaM) + " " + std::to_string(c.ks));
        Json member = Member();
        member["definition"]["parameters"] = {{"gammaM0", c.gammaM}};
        if (c.gammaM < 0.0) member["definition"]["parameters"]["gammaM0"] = {{"doubles", {1.0}}};
        if (c.ks > 0.0) member["definition"]["parameters"]["SystemCoeff"] = c.ks;
        member["case"] = {{"integers", {{"fireDesign", c.fire}}}};
        const Said said = SaidOf(member, c.code);
        EXPECT_EQ(said.refusals, "");
        EXPECT_EQ(said.warnings, c.warned);
    }
}

// A steelnl member's lengths are held as any member's: 6 m written in mm.
TEST(MemberRelations, ASteelnlMembersLengthsAreHeldToo)
{
    Json member = section_door_members::SteelnlMemberFile();
    member["definition"]["lengthY"] = 6000.0;
    EXPECT_EQ(FirstRefusal(Read(member), "steelnl").rfind("definition.lengthY = 6000 m is above the length of any "
                                                          "member (400 m at most); written in mm",
                                                          0),
              0u);
    member["definition"]["lengthY"] = 6.0;
    member["definition"]["ltbCoefB"] = 90.0;
    EXPECT_EQ(FirstRefusal(Read(member), "steelnl"), "definition.ltbCoefB = 90 is above the length factor of any "
                                                     "member (20 at most); --trust-units checks it as written");
}

// A lateral-buckling reference length, ltbCoefA or ltbCoefB times the member length about z,
// beyond 500 m belongs to no member: 150 times a 6 m beam made its lateral buckling "not needed".
// A coefficient beyond the length factors' 20 is refused by its row first; within it, by the
// length it gives.
TEST(MemberRelations, ASteelnlReferenceLengthBeyondAnyMemberIsRefused)
{
    const struct {
        const char* key;
        double coefficient;
        double lengthZ;
        const char* said;  // empty: read
    } cases[] = {
        {"ltbCoefB", 10.0, 60.0,
         "definition.ltbCoefB: a lateral-buckling reference length of 600 m, ltbCoefB 10 times the member length "
         "(definition.lengthZ = 60 m): it takes at most 500 m, beyond any member"},
        {"ltbCoefA", 6.0, -10.0,
         "definition.ltbCoefA: a lateral-buckling reference length of 600 m, ltbCoefA 6 times the member length "
         "(definition.lengthZ = -10 times definition.referenceLength = 10 m): it takes at most 500 m, beyond any "
         "member"},
        {"ltbCoefB", 1000.0, 6.0,
         "definition.ltbCoefB = 1000 is above the length factor of any member (20 at most); --trust-units checks it "
         "as written"},
        {"ltbCoefB", 8.3, 60.0, ""},   // 498 m
        {"ltbCoefA", 2.0, 250.0, ""},  // 500 m
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.coefficient));
        Json member = section_door_members::SteelnlMemberFile();
        member["definition"]["lengthY"] = 5.0;
        member["definition"]["lengthZ"] = c.lengthZ;
        member["definition"]["referenceLength"] = 10.0;
        member["definition"][c.key] = c.coefficient;
        EXPECT_EQ(FirstRefusal(Read(member), "steelnl"), c.said);
    }
}

// A buckling length, |bucklingCoef| times the system length, below 0.1 m belongs to no member: a
// 12 m truss chord braced at every eighth (0.125 × 12 = 1.5 m) whose reference length is written
// 0.12 m buckles over 0.125 × 0.12 = 0.015 m. An axis of type 11 has no buckling length.
TEST(MemberRelations, ASteelnlBucklingLengthBelowAnyMembersIsRefused)
{
    const struct {
        const char* axis;
        double coefficient;
        double length;  // lengthY or lengthZ of the axis
        double referenceLength;
        int type;
        const char* said;  // empty: read
    } cases[] = {
        {"Z", 0.125, -1.0, 0.12, 1,
         "definition.bucklingCoefZ = 0.125 times definition.lengthZ = -1 times definition.referenceLength = 0.12 m: a "
         "buckling length of 0.015 m is shorter than any member buckles over (0.1 m at least); --trust-units checks "
         "it as written"},
        {"Y", -0.125, 0.4, 0.0, 1,
         "definition.bucklingCoefY = -0.125 times definition.lengthY = 0.4 m: a buckling length of 0.05 m is shorter "
         "than any member buckles over (0.1 m at least); --trust-units checks it as written"},
        {"Z", 0.125, -1.0, 12.0, 1, ""},  // 1.5 m
        {"Y", 0.1, 1.0, 0.0, 1, ""},      // 0.1 m
        {"Z", 0.125, -1.0, 0.12, 11, ""},  // no buckling about z
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.axis) + " " + std::to_string(c.coefficient) + " " + std::to_string(c.length));
        Json member = section_door_members::SteelnlMemberFile();
        member["definition"][std::string("length") + c.axis] = c.length;
        member["definition"]["referenceLength"] = c.referenceLength;
        member["definition"][std::string("bucklingCoef") + c.axis] = c.coefficient;
        member["definition"][std::string("bucklingType") + c.axis] = c.type;
        EXPECT_EQ(FirstRefusal(Read(member), "steelnl"), c.said);
    }
}

}  // namespace relation_rows_member_test
