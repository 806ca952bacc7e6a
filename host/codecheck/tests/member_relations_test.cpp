// Lengths at the door: a member's and its buckling lengths held to what members have, a segment's
// factor to what real factors are (a short segment is real: it is checked as written), a length
// given as -f times another by the factor and the length it gives; and the material's values that
// no grade has together.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/tests/section_door_members.h"

namespace member_relations_test {

using section_door_members::FirstRefusal;
using section_door_members::Json;
using section_door_members::Read;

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
    member["definition"]["bucklingLengthY"] = 0.1;  // braced every 0.1 m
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
         "definition.memberLength = 0.006 m is below the length of any member (0.1 m at least); the file takes m; "
         "--trust-units checks it as written"},
        {"a member in mm", "/definition/memberLength", 6000.0,
         "definition.memberLength = 6000 m is above the length of any member (400 m at most); written in mm or cm? "
         "6000 mm is 6 m, 6000 cm is 60 m; --trust-units checks it as written"},
        {"a buckling length in km", "/definition/bucklingLengthY", 0.006,
         "definition.bucklingLengthY = 0.006 m is below the buckling length of any member (0.1 m at least); the file "
         "takes m; --trust-units checks it as written"},
        {"a factor ÷ 1000", "/definition/bucklingLengthZ", -0.001,
         "definition.bucklingLengthZ = -0.001 (0.001 times the member length) is below the length factor of any "
         "member (0.06 at least); --trust-units checks it as written"},
        {"a factor × 1000", "/definition/bucklingLengthZ", -1000.0,
         "definition.bucklingLengthZ = -1000 (1000 times the member length) is above the length factor of any member "
         "(20 at most); --trust-units checks it as written"},
        {"a segment's factor ÷ 1000", "/subjects/bucklingZ/0/factor", 0.001,
         "subjects.bucklingZ[0].factor = 0.001 is below the length factor of any segment (0.06 at least); "
         "--trust-units checks it as written"},
        {"a segment's factor below 0", "/subjects/bucklingZ/0/factor", -0.5,
         "subjects.bucklingZ[0].factor = -0.5 is below 0: the length factor of any segment takes 0 (no buckling over "
         "the segment (in steeljp, steelru and steelno: none)) or 0.06 to 20; --trust-units checks it as written"},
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

// A short segment between restraints is real: a lateral restraint at a column face 0.15 m from
// the end of a 6 m member leaves an end segment of 0.025 of it, factor 0.5, a length of 0.075 m.
// It is checked as written.
TEST(MemberRelations, AShortSegmentIsCheckedAsWritten)
{
    Json member = Member();
    member["subjects"]["upperFlange"] = {{{"from", 0.0}, {"to", 0.975}, {"factor", 1.0}},
                                         {{"from", 0.975}, {"to", 1.0}, {"factor", 0.5}}};
    EXPECT_EQ(First(member), "");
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

}  // namespace member_relations_test
