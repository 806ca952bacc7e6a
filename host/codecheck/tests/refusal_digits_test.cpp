// A value refused or warned of beside the bound it passes is written with the digits that show it
// beyond: just beyond a bound at either end it takes as many digits as it needs, well beyond it
// keeps %g's short form, and at the bound itself it passes.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/digits_apart.h"
#include "host/codecheck/tests/section_door_members.h"

namespace refusal_digits_test {

using section_door_members::Json;

// The fewest digits from 6 at which the two print apart, worked by rounding each by hand.
TEST(DigitsApart, AreTheFewestFromSixThatTellTheValueFromItsBound)
{
    const struct {
        double value;
        double bound;
        int digits;
    } cases[] = {
        {3e12, 1e12, 6},                        // 3e+12 against 1e+12
        {1.0000001e12, 1e12, 8},                // 1.000000|1: 1e+12 at 6 and 7, 1.0000001e+12 at 8
        {-1.0000001e12, -1e12, 8},              // the other end alike
        {0.099999999, 0.1, 8},                  // 9.999999|9e-2 rounds to 0.1 at 6 and 7 digits
        {100.00001, 100.0, 8},                  // 100.0000|1: 100 at 6 and 7
        {1.0000000000000002, 1.0, 17},          // the next double above 1: apart only at 17
        {2.0, 2.0, 6},                          // one number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(codecheck::DigitsApart(c.value, c.bound), c.digits);
        if (c.value != c.bound) {
            EXPECT_NE(codecheck::WithDigits(c.value, c.digits), codecheck::WithDigits(c.bound, c.digits));
        }
    }
    EXPECT_EQ(codecheck::WithDigits(1.0000001e12, 8), "1.0000001e+12");
    EXPECT_EQ(codecheck::WithDigits(1e12, 8), "1e+12");
}

// A timber member of the door's tests, 6 m, with a 0.1 × 0.2 rectangle of C24 and one point.
Json TimberMember()
{
    return section_door_members::MemberFile({{23, 0.02}, {1, 0.2}, {4, 0.1}}, {{15, 2.4e7}}, 43);
}

// A glulam beam of the same test, 0.2 × 1.2000004 of C24.
Json DeepTimberMember()
{
    return section_door_members::MemberFile({{23, 0.24000008}, {1, 1.2000004}, {4, 0.2}}, {{15, 2.4e7}}, 43);
}

// Two timber pieces 0.115 × 0.24, tw apart: 12·b = 1.38 m at most.
Json TwoPieces()
{
    return section_door_members::MemberFile({{1, 0.24}, {4, 0.115}, {9, 1.38}, {23, 0.0552}}, {{15, 2.4e7}}, 44);
}

// A steel member whose fy is 360 N/mm² and fu given.
Json SteelMember(double fu) { return section_door_members::MemberFile({}, {{4, 3.6e8}, {7, fu}}); }

struct Case {
    const char* name;
    Json member;
    const char* field;  // a JSON pointer; "" none
    double value;
    const char* code;
    const char* said;  // the first refusal, else the first warning; "" none
};

std::string FirstSaid(const Case& c)
{
    Json member = c.member;
    if (*c.field != '\0') member[Json::json_pointer(c.field)] = c.value;
    const codecheck::DoorVerdict door = codecheck::AtTheDoor(section_door_members::Read(member), c.code, false);
    if (!door.refusals.empty()) return door.refusals.front();
    return door.warnings.empty() ? std::string() : door.warnings.front();
}

// Each kind of refusal: a force beyond any load (both signs), a length beyond its span (both
// ends), a factor no unit explains (both ends), a relation of two values (fu below fy), and a
// warning of a value beyond the usual span.
TEST(RefusalDigits, AValueJustBeyondItsBoundShowsTheDigitsThatPassIt)
{
    constexpr const char* kVz = "/points/0/forces/Vz";
    constexpr const char* kLength = "/definition/memberLength";
    constexpr const char* kGamma = "/definition/parameters/gammaM0";
    const Case cases[] = {
        {"a force at 1e12", TimberMember(), kVz, 1e12, "EC5", ""},
        {"a force at -1e12", TimberMember(), kVz, -1e12, "EC5", ""},
        {"a force just above 1e12", TimberMember(), kVz, 1.0000001e12, "EC5",
         "points[0].forces.Vz = 1.0000001e+12 N is beyond what any member carries (-1e+12 to 1e+12 N); --trust-units "
         "checks it as written"},
        {"a force just below -1e12", TimberMember(), kVz, -1.0000001e12, "EC5",
         "points[0].forces.Vz = -1.0000001e+12 N is beyond what any member carries (-1e+12 to 1e+12 N); "
         "--trust-units checks it as written"},
        {"a force well beyond", TimberMember(), kVz, 3e12, "EC5",
         "points[0].forces.Vz = 3e+12 N is beyond what any member carries (-1e+12 to 1e+12 N); --trust-units checks "
         "it as written"},
        {"a timber member of 0.1 m", TimberMember(), kLength, 0.1, "EC5", ""},
        {"a timber member just under 0.1 m", TimberMember(), kLength, 0.099999999, "EC5",
         "definition.memberLength = 0.099999999 m is below the length of any timber member (0.1 m at least); the "
         "file takes m; --trust-units checks it as written"},
        {"a timber member just over 100 m", TimberMember(), kLength, 100.00001, "EC5",
         "definition.memberLength = 100.00001 m is above the length of any timber member (100 m at most); written in "
         "cm or mm? 100 cm is 1 m, 100 mm is 0.1 m; --trust-units checks it as written"},
        {"a timber member in mm", TimberMember(), kLength, 6000.0, "EC5",
         "definition.memberLength = 6000 m is above the length of any timber member (100 m at most); written in mm "
         "or cm? 6000 mm is 6 m, 6000 cm is 60 m; --trust-units checks it as written"},
        {"a timber member just over 60 m", TimberMember(), kLength, 60.000001, "EC5",
         "definition.memberLength = 60.000001 m is above the length of any timber member (0.1 to 60 m): written in "
         "cm? 60 cm is 0.6 m"},
        {"γM of 1.15", TimberMember(), kGamma, 1.15, "EC5", ""},
        {"γM of 2", TimberMember(), kGamma, 2.0, "EC5", ""},
        // Warned below 1.15 outside fire design; 1.1499999 rounds to 1.15 at 6 and 7 digits.
        {"γM just under 1.15", TimberMember(), kGamma, 1.1499999, "EC5",
         "definition.parameters.gammaM0 = 1.1499999 is below the partial factor γM of any ultimate limit state (1.15 "
         "at least, the least the national annexes take for glulam and LVL) outside fire design "
         "(case.integers.fireDesign 0): 1.0 is that of fire and accidental design; another factor swapped in? "
         "checked as written"},
        {"γM of 1", TimberMember(), kGamma, 1.0, "EC5",
         "definition.parameters.gammaM0 = 1 is below the partial factor γM of any ultimate limit state (1.15 at "
         "least, the least the national annexes take for glulam and LVL) outside fire design "
         "(case.integers.fireDesign 0): 1.0 is that of fire and accidental design; another factor swapped in? "
         "checked as written"},
        {"γM just under 1", TimberMember(), kGamma, 0.99999999, "EC5",
         "definition.parameters.gammaM0: a partial factor γM of 0.99999999: it takes 1 to 2"},
        {"γM just over 2", TimberMember(), kGamma, 2.0000001, "EC5",
         "definition.parameters.gammaM0: a partial factor γM of 2.0000001: it takes 1 to 2"},
        {"γM × 1000", TimberMember(), kGamma, 1300.0, "EC5",
         "definition.parameters.gammaM0: a partial factor γM of 1300: it takes 1 to 2"},
        {"pieces 12·b apart", TwoPieces(), "", 0.0, "PN-B-03150", ""},
        // 1.3800001 rounds to 1.38 at 6 and 7 digits.
        {"pieces just over 12·b apart", TwoPieces(), "/section/properties/tw", 1.3800001, "PN-B-03150",
         "section.properties.tw = 1.3800001 m cannot belong with section.properties.b = 0.115 m: the gap between the "
         "two pieces of a timber section (shape 44) is at most 6·b, the free distance between the shafts of a spaced "
         "column with gussets (3·b with packs); beyond 12·b = 1.38 m, with 100 % room, two pieces are two members; "
         "section.properties.h and section.properties.b swapped? --trust-units checks it as written"},
        // Half of h = 1.2000004 m is 0.6000002 m: at 6 digits both read 0.6 and 1.2, whose half the length
        // would not be below.
        {"a timber member just under half its depth", DeepTimberMember(), kLength, 0.6000001, "EC5",
         "definition.memberLength = 0.6000001 m is shorter than half of section.properties.h = 1.2000004 m: a piece "
         "shorter than half its section's depth or width is a part of a joint, not a member; the file takes m; "
         "--trust-units checks it as written"},
        {"fu at fy", SteelMember(3.6e8), "", 0.0, "", ""},
        // 3.5999999e8 rounds to 3.6e+08 at 6 and 7 digits.
        {"fu just below fy", SteelMember(3.5999999e8), "", 0.0, "",
         "material.reals.7 = 3.5999999e+08 N/m² is below material.reals.4 = 3.6e+08 N/m²: no steel has an ultimate "
         "strength below its yield strength"},
        {"fu well below fy", SteelMember(3.0e8), "", 0.0, "",
         "material.reals.7 = 3e+08 N/m² is below material.reals.4 = 3.6e+08 N/m²: no steel has an ultimate strength "
         "below its yield strength"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstSaid(c), c.said);
    }
}

}  // namespace refusal_digits_test
