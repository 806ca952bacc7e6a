// Each code's keys that scale every design strength or the whole check, and the factors of one
// check, held to their spans by the door's table (field_rows_keys.cpp): at the ends of their spans
// read, slipped beyond refused naming the key and its span, --trust-units or not.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/tests/section_door_members.h"

namespace key_spans_test {

using section_door_members::Json;
using section_door_members::Said;
using section_door_members::SaidOf;

// A member of the code whose definition gives the key.
Json WithKey(const char* key, const Json& value)
{
    Json member = section_door_members::MemberFile({{23, 0.02}, {1, 0.2}, {4, 0.1}}, {}, 43);
    member["definition"]["parameters"] = {{key, value}};
    return member;
}

std::string RefusalOf(const char* code, const char* key, const Json& value, bool trustUnits = false)
{
    const std::vector<std::string> refusals =
        codecheck::AtTheDoor(section_door_members::Read(WithKey(key, value)), code, trustUnits).refusals;
    return refusals.empty() ? std::string() : refusals.front();
}

// Each code's factors of every design strength, and the timber codes' volume factor and fire
// resistance, at the ends of their spans (read) and slipped by a thousand (refused).
TEST(KeySpans, EachCodeHoldsItsKeysToTheirSpans)
{
    const struct {
        const char* code;
        const char* key;
        double value;
        const char* said;  // empty: read
    } cases[] = {
        {"EC5", "gammaM0", 0.0013, "definition.parameters.gammaM0: a partial factor γM of 0.0013: it takes 1 to 2"},
        {"EC5", "gammaM0", 1.0, ""},
        {"EC5", "gammaM0", 2.0, ""},
        {"EC5 - Finnish NAD", "SystemCoeff", 1000.0,
         "definition.parameters.SystemCoeff: a system strength factor k_ls (k_sys) of 1000: it takes 1 to 2"},
        {"EC5_FR_12_05_2003", "SystemCoeff", 1.1, ""},
        {"EC5_FR_12_05_2003", "SystemCoeff", 1.3, ""},  // warned of (TimberFactors)
        {"EC5_FR_12_05_2003", "CurveKvol", 0.0, ""},  // a single tapered beam reads none
        {"EC5", "CurveKvol", 850.0,
         "definition.parameters.CurveKvol: a volume factor k_vol of 850: it takes 0 (a single tapered beam) or 0.2 to 2.52"},
        {"EC5", "Fire_resist", 0.0005,
         "definition.parameters.Fire_resist: a fire resistance of 0.0005 h: it takes 0 (no fire design) or 0.1 to 8 h"},
        {"PN-B-03150", "Fire_resist", 0.5, ""},
        {"PN-B-03150", "gammaM0", 1300.0, "definition.parameters.gammaM0: a partial factor γM of 1300: it takes 1 to 2"},
        {"SNiP II-23-81", "gammaM1", 0.75, ""},
        {"SNiP II-23-81", "gammaM0", 0.001,
         "definition.parameters.gammaM0: a working-condition factor γc of 0.001: it takes 0.5 to 1.5"},
        {"NS 3472:2001", "gammaM2", 1.25, ""},
        {"NS 3472:2001", "gammaM1", 1100.0, "definition.parameters.gammaM1: a partial factor γM1 of 1100: it takes 1 to 2"},
        // A code that does not read the key holds it to nothing (the module's list of its keys
        // warns of it).
        {"AIJ-ASD 05", "gammaM0", 1300.0, ""},
        {"NS 3472:2001", "gammaM0", 1300.0, ""},
        // A net factor is a share of the gross area, in (0, 1]: 85 for 85 % is none in any unit.
        {"SNiP II-23-81", "Anetto", 0.85, ""},
        {"SNiP II-23-81", "Anetto", 0.0, ""},  // the gross area
        {"SNiP II-23-81", "Anetto", 85.0,
         "definition.parameters.Anetto: a net-area factor of 85: it takes 0 (the gross area) or 0.25 to 1"},
        {"AIJ-ASD 05", "Wynb", 85.0,
         "definition.parameters.Wynb: a net-modulus factor of 85: it takes 0 (the gross modulus) or 0.25 to 1"},
        {"BS 5950:2000", "Avnetto", 1.01,
         "definition.parameters.Avnetto: a net shear-area factor of 1.01: it takes 0 (the gross shear area) or 0.25 to 1"},
        // Length factors: held by the length they give, 0.1 m at least (0.01 x 6 m = 0.06 m), and
        // refused above 20; -1 is none.
        {"BS 5950:2000", "LowFlangeCoef", 0.01,
         "definition.parameters.LowFlangeCoef = 0.01 times definition.memberLength = 6 m gives 0.06 m, shorter than "
         "any member buckles over (0.1 m at least); --trust-units checks it as written"},
        {"BS 5950:2000", "LowFlangeCoef", 0.02, ""},
        {"NS 3472:2001", "CoefZ", 21.0,
         "definition.parameters.CoefZ = 21 is above the length factor of any member (20 at most); --trust-units "
         "checks it as written"},
        {"NS 3472:2001", "CoefY", -1.0, ""},
        {"NS 3472:2001", "CoefY", 5.0, ""},
        // Factors of one check.
        {"SNiP II-23-81", "ShearAlfa", 0.01,
         "definition.parameters.ShearAlfa = 0.01 is more than 2 times below the factor of the mid-height shear "
         "stresses (0.5 to 1.5); --trust-units checks it as written"},
        {"BS 5950:2000", "CoefmLT", -1.0, ""},  // the module's own
        {"BS 5950:2000", "CoefmLT", 0.44, ""},
        {"EC5", "CurveRayon", 9000.0,
         "definition.parameters.CurveRayon = 9000 m is more than 2 times above the inner radius of any beam (1 to 300 "
         "m): written in mm or cm? 9000 mm is 9 m, 9000 cm is 90 m; --trust-units checks it as written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.key + " " + std::to_string(c.value));
        EXPECT_EQ(RefusalOf(c.code, c.key, c.value), c.said);
    }
    // A factor outside its span is meant in no unit: refused whatever the user trusts.
    EXPECT_EQ(RefusalOf("EC5", "gammaM0", 0.0013, true),
              "definition.parameters.gammaM0: a partial factor γM of 0.0013: it takes 1 to 2");
    EXPECT_EQ(RefusalOf("EC5", "CurveRayon", 9000.0, true), "");
}

// A load's level in half-depths from the shear centre: a crane wheel on a 65 mm rail on a HEB 300,
// (150 + 65) / 150 = 1.43 above it, and a hanger 75 mm below the bottom flange, -(150 + 75) / 150
// = -1.5, are real; up to 3 half-depths either way, warned beyond, refused beyond 6. A taper of
// exactly 1°, 0.0174533 rad, and a pitched cambered beam's roof of 28° (0.488692 rad; woodpol in
// degrees) are real ones, up to 30° (0.5236 rad) in every timber module; 34° (0.6 rad) is warned of.
TEST(KeySpans, RealLoadLevelsAndTapersPassWithoutAWord)
{
    const struct {
        const char* code;
        const char* key;
        double value;
        const char* refused;
        const char* warned;
    } cases[] = {
        {"NS 3472:2001", "LoadLevelValue", 1.43, "", ""},
        {"NS 3472:2001", "LoadLevelValue", -1.5, "", ""},
        {"NS 3472:2001", "LoadLevelValue", 3.0, "", ""},
        {"NS 3472:2001", "LoadLevelValue", -4.0, "",
         "definition.parameters.LoadLevelValue = -4 is above the level of a load in half-depths (0 to 3)"},
        {"NS 3472:2001", "LoadLevelValue", 7.0,
         "definition.parameters.LoadLevelValue = 7 is more than 2 times above the level of a load in half-depths (0 "
         "to 3); --trust-units checks it as written",
         ""},
        {"EC5", "CurveAngle", 0.0174533, "", ""},
        {"EC5_FR_12_05_2003", "CurveAngle", 0.35, "", ""},
        {"EC5 - Finnish NAD", "CurveAngle", 0.488692, "", ""},
        {"PN-B-03150", "CurveAngle", 28.0, "", ""},
        {"EC5", "CurveAngle", 0.6, "",
         "definition.parameters.CurveAngle = 0.6 rad is above the taper or apex angle of any beam (0.017 to 0.524 "
         "rad): the file takes radians: 10° is written 0.1745"},
        {"EC5", "CurveAngle", 0.005,
         "definition.parameters.CurveAngle = 0.005 rad is more than 2 times below the taper or apex angle of any beam "
         "(0.017 to 0.524 rad): the file takes radians: 10° is written 0.1745; --trust-units checks it as written",
         ""},
        {"EC5", "CurveAngle", 28.0,
         "definition.parameters.CurveAngle = 28 rad is more than 2 times above the taper or apex angle of any beam "
         "(0.017 to 0.524 rad): the file takes radians: 10° is written 0.1745; --trust-units checks it as written",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.key + " " + std::to_string(c.value));
        const Said said = SaidOf(WithKey(c.key, c.value), c.code);
        EXPECT_EQ(said.refusals, c.refused);
        EXPECT_EQ(said.warnings, c.warned);
    }
}

// A crane runway girder, a HEB 300 of S235 (its catalogue values) with its wheel load on a 65 mm
// rail, 1.43 half-depths above the shear centre, passes the door without a word; steelnl's
// loadLevelValue 1.4 of the same and a hanger under the flange too.
TEST(KeySpans, ACraneRunwayGirderPassesTheDoor)
{
    Json runway = section_door_members::MemberFile({{1, 0.3}, {4, 0.3}, {9, 0.011}, {10, 0.019}, {14, 0.027},
                                                    {16, 0.15}, {17, 0.15}, {18, 0.15}, {19, 0.15}, {20, 1.85e-6},
                                                    {21, 2.517e-4}, {22, 8.563e-5}, {23, 0.01491}, {26, 1.869e-3},
                                                    {27, 8.701e-4}},
                                                   {{4, 2.35e8}}, 10);
    runway["definition"]["parameters"] = {{"LaterBuck", 0}, {"LoadLevel", 1}, {"LoadLevelValue", 1.43}};
    EXPECT_EQ(SaidOf(runway, "NS 3472:2001"), Said{});
    for (double level : {1.3, 1.4, -1.5}) {
        Json member = section_door_members::SteelnlMemberFile();
        member["definition"]["loadLevelValue"] = level;
        EXPECT_EQ(SaidOf(member, "steelnl"), Said{}) << level;
    }
}

// Values by type are held by each of their doubles; a whole number as the number it is.
TEST(KeySpans, EveryNumberAKeyHandsTheModuleIsHeld)
{
    EXPECT_EQ(RefusalOf("EC5", "gammaM0", Json{{"doubles", {1.3, 0.0013}}}),
              "definition.parameters.gammaM0.doubles[1]: a partial factor γM of 0.0013: it takes 1 to 2");
    EXPECT_EQ(RefusalOf("EC5", "gammaM0", 1000), "definition.parameters.gammaM0: a partial factor γM of 1000: it takes 1 to 2");
    EXPECT_EQ(RefusalOf("EC5", "DeflInstY", Json{{"longs", {1}}, {"doubles", {300.0}}}), "");
    EXPECT_EQ(RefusalOf("EC5", "DeflInstY", Json{{"longs", {1}}, {"doubles", {3.0}}}),
              "definition.parameters.DeflInstY.doubles[0] = 3 is more than 2 times below the divisor n of any limit "
              "L/n (50 to 2000); --trust-units checks it as written");
}

}  // namespace key_spans_test
