// The door describes a section from the plates the code's module reads for its index
// (code_reads.h): a plate it does not read that repeats its twin or is left out draws no word, one
// that describes another section is refused naming the fields and the indexes that read them; and
// plates that describe no section of their family are refused, never left unheld. Each refusal
// beside the real members nearest it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/tests/section_door_members.h"

namespace plates_the_module_reads_test {

using section_door_members::FirstRefusal;
using section_door_members::Json;
using section_door_members::kSteel;
using section_door_members::Member;
using section_door_members::Read;
using section_door_members::Values;
using section_door_members::With;

// Codes: h 1, b 4, b2 5, tw 9, tf 10, t12 11, tf2 12, ez1 16, ez2 17, ey1 18, ey2 19, It 20, Iy 21,
// Iz 22, A 23.

const char* const kComSteel[] = {"AIJ-ASD 05", "SNiP II-23-81", "NS 3472:2001", "BS 5950:2000"};

// A welded girder, flanges 350 x 20 (b, tf) on top and 500 x 12 (b2, tf2) below, web 1200 x 10,
// h 1.232 m. From the bottom fibre:
//   A = 0.007 + 0.012 + 0.006 = 0.025 m²; centroid (0.006·0.006 + 0.012·0.612 + 0.007·1.222)/0.025
//   = 0.63736 m: ez2 = 0.63736, ez1 = 0.59464 m;
//   Iy = 0.35·0.02³/12 + 0.007·0.58464² + 0.01·1.2³/12 + 0.012·0.02536² + 0.5·0.012³/12
//   + 0.006·0.63136² = 0.00623234 m⁴; Iz = (0.02·0.35³ + 1.2·0.01³ + 0.012·0.5³)/12 = 0.000196558 m⁴.
const Values kGirder = {{1, 1.232},  {4, 0.35},   {5, 0.5},          {9, 0.01},         {10, 0.02},
                        {12, 0.012}, {16, 0.59464}, {17, 0.63736},   {18, 0.25},        {19, 0.25},
                        {21, 0.00623234}, {22, 0.000196558}, {23, 0.025}};

// The tee of either_way_up.h's HalfIpe600TeeHanging (flange 220 x 19 at ez1, stem 12, h 300 mm; worked
// there): A 0.007552 m², ez1 0.0764756, ez2 0.223524 m, Iy 6.43075e-5, Iz 1.68998e-5 m⁴.
const Values kTee = {{1, 0.3},       {4, 0.22},       {9, 0.012},       {10, 0.019},      {16, 0.0764756},
                     {17, 0.223524}, {18, 0.11},      {19, 0.11},       {21, 6.43075e-5}, {22, 1.68998e-5},
                     {23, 0.007552}};

// The girder of either_way_up.h's UnequalGirderAsBuilt: flanges 350 x 20 (b, tf) and 500 x 30 (b2,
// tf2), web 1200 x 10, h 1.25 m (worked there).
const Values kUnequalGirder = {{1, 1.25},         {4, 0.35},        {5, 0.5},      {9, 0.01},
                               {10, 0.02},        {12, 0.03},       {16, 0.765735}, {17, 0.484265},
                               {18, 0.25},        {19, 0.25},       {21, 0.00899731}, {22, 0.000384058},
                               {23, 0.034}};

// A welded box column 400 x 400 x 12 (the corpus's): A = 0.4² − 0.376² = 0.018624 m², Iy = Iz =
// (0.4⁴ − 0.376⁴)/12 = 0.000467736 m⁴.
const Values kBox = {{1, 0.4},   {4, 0.4},   {9, 0.012},  {10, 0.012},       {12, 0.012},
                     {16, 0.2},  {17, 0.2},  {18, 0.2},   {19, 0.2},         {21, 0.000467736},
                     {22, 0.000467736}, {23, 0.018624}};

// A CHS 219.1 x 8, its wall as tw and tf: A = π(0.2191² − 0.2031²)/4 = 0.00530559 m², I = π(0.2191⁴
// − 0.2031⁴)/64 = 2.95991e-5 m⁴.
const Values kChs = {{1, 0.2191},  {4, 0.2191},  {9, 0.008},        {10, 0.008},      {16, 0.10955},
                     {17, 0.10955}, {18, 0.10955}, {19, 0.10955},     {21, 2.95991e-5}, {22, 2.95991e-5},
                     {23, 0.00530559}};

// A welded girder of flanges 350 x 20 both, web 1200 x 10, h 1.24 m: A = 2·0.007 + 0.012 = 0.026 m²,
// Iy = 2·(0.35·0.02³/12 + 0.007·0.61²) + 0.01·1.2³/12 = 0.00664987 m⁴, Iz = (2·0.02·0.35³ +
// 1.2·0.01³)/12 = 0.000143017 m⁴, written with b2 and tf2 of the flange's plates.
const Values kEqualGirder = {{1, 1.24},  {4, 0.35},  {5, 0.35},  {9, 0.01},         {10, 0.02},
                             {12, 0.02}, {16, 0.62}, {17, 0.62}, {18, 0.175},       {19, 0.175},
                             {21, 0.00664987}, {22, 0.000143017}, {23, 0.026}};

Values Without(Values values, LONG code)
{
    values.erase(code);
    return values;
}

Values Swapped(Values values, LONG first, LONG second)
{
    std::swap(values[first], values[second]);
    return values;
}

std::string Refusal(const Values& section, LONG shape, const char* code)
{
    return FirstRefusal(Member(section, kSteel, shape), code);
}

bool Starts(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Every steel module reads a second flange of its own by its side under 47 alone; under any other I
// one of its checks takes the first flange for both (steeljp's and steelru's read the second in
// others), so an unequal pair is another section there, refused naming 47.
TEST(PlatesTheModuleReads, ASecondFlangeIsItsOwnOnlyWhereTheModuleReadsOne)
{
    const std::string b2 =
        "section.properties.b2 = 0.5 m cannot belong with section.properties.b = 0.35 m under shape ";
    const std::string tf2 =
        "section.properties.tf2 = 0.012 m cannot belong with section.properties.tf = 0.02 m under shape ";
    // Its width repeated, its thinner flange below.
    const Values thinBelow = With(kGirder, 5, 0.35);
    for (const char* code : kComSteel) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Refusal(kGirder, 47, code), "");
        for (const LONG shape : {10, 20, 30, 46, 47}) {
            EXPECT_EQ(Refusal(kEqualGirder, shape, code), "") << shape;
            EXPECT_EQ(Refusal(Without(Without(kEqualGirder, 5), 12), shape, code), "") << shape;
        }
        for (const LONG shape : {10, 20, 30, 46}) {
            const std::string at = std::to_string(shape) + ": " + code;
            EXPECT_TRUE(Starts(Refusal(kGirder, shape, code),
                               b2 + at + " reads a second flange's own width (b2) only under 47 (the welded I with "
                                         "unequal flanges); under " + std::to_string(shape)))
                << Refusal(kGirder, shape, code);
            EXPECT_TRUE(Starts(Refusal(thinBelow, shape, code),
                               tf2 + at + " reads a second flange's own thickness (tf2) only under 47 (the welded I "
                                          "with unequal flanges); under " + std::to_string(shape)))
                << Refusal(thinBelow, shape, code);
        }
    }
    // Why, as each module reads it.
    EXPECT_EQ(Refusal(kGirder, 46, "BS 5950:2000"),
              b2 + "46: BS 5950:2000 reads a second flange's own width (b2) only under 47 (the welded I with unequal "
                   "flanges); under 46 it checks both flanges b wide, so b2 repeats b or is left out; --trust-units "
                   "checks it as written");
    EXPECT_EQ(Refusal(kGirder, 46, "SNiP II-23-81"),
              b2 + "46: SNiP II-23-81 reads a second flange's own width (b2) only under 47 (the welded I with unequal "
                   "flanges); under 46 its flanges' local stability and its lateral buckling take b and tf for both, "
                   "so b2 repeats b or is left out; --trust-units checks it as written");
    EXPECT_EQ(Refusal(thinBelow, 20, "AIJ-ASD 05"),
              tf2 + "20: AIJ-ASD 05 reads a second flange's own thickness (tf2) only under 47 (the welded I with "
                    "unequal flanges); under 20 its flanges' width-thickness ratio takes tf for both, so tf2 repeats "
                    "tf or is left out; --trust-units checks it as written");
}

// A box's or a channel's second flange tf2: steeljp's web ends read it, another of its checks
// takes tf for both (its shear along y, a flange's width-thickness ratio), and no box or channel
// index reads both; the other modules read tf for both.
TEST(PlatesTheModuleReads, ABoxsOrAChannelsSecondFlangeRepeatsTheFirst)
{
    const Values thinBelow = With(kBox, 12, 0.01);
    for (const char* code : kComSteel) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Refusal(kBox, 16, code), "");
        EXPECT_EQ(Refusal(Without(kBox, 12), 16, code), "");
        EXPECT_TRUE(Starts(Refusal(thinBelow, 16, code),
                           "section.properties.tf2 = 0.01 m cannot belong with section.properties.tf = 0.012 m under "
                           "shape 16: " + std::string(code) + " reads a second flange's own thickness (tf2) "))
            << Refusal(thinBelow, 16, code);
    }
    EXPECT_EQ(Refusal(thinBelow, 16, "AIJ-ASD 05"),
              "section.properties.tf2 = 0.01 m cannot belong with section.properties.tf = 0.012 m under shape 16: "
              "AIJ-ASD 05 reads a second flange's own thickness (tf2) of no box or rectangular hollow section; under "
              "16 its shear stress along y takes tf for both flanges, so tf2 repeats tf or is left out; --trust-units "
              "checks it as written");
}

// A tube's tw and tf are one wall in every steel module, under every tube index: its checks read
// the wall as tw (steelno's as tf where tw is left out; some indexes as both), its design strength
// the thickest plate, the thicker of them. One left out is the other; one unlike the other
// describes no tube it checks, and is refused whichever is thicker (a tf of 45 mm beside a wall of
// 8 mm lowered steeljp's, steelru's and steeluk's design strength under 36 without a word).
TEST(PlatesTheModuleReads, ATubesWallIsOneWallInEveryModule)
{
    const std::string start = "section.properties.tf = 0.012 m cannot belong with section.properties.tw = 0.008 m "
                              "under shape ";
    for (const char* code : kComSteel)
        for (const LONG shape : {34, 36, 45, 54, 60, 62}) {
            SCOPED_TRACE(std::string(code) + " " + std::to_string(shape));
            EXPECT_EQ(Refusal(kChs, shape, code), "");
            EXPECT_EQ(Refusal(Without(kChs, 10), shape, code), "");
            EXPECT_EQ(Refusal(Without(kChs, 9), shape, code), "");
            EXPECT_TRUE(Starts(Refusal(With(kChs, 10, 0.012), shape, code), start + std::to_string(shape) + ": "))
                << Refusal(With(kChs, 10, 0.012), shape, code);
            EXPECT_TRUE(Starts(Refusal(With(kChs, 10, 0.0056), shape, code), "section.properties.tf = 0.0056 m"))
                << Refusal(With(kChs, 10, 0.0056), shape, code);
        }
    EXPECT_EQ(Refusal(With(kChs, 10, 0.012), 36, "AIJ-ASD 05"),
              start + "36: AIJ-ASD 05 reads the wall of shape 36 as tw, and the thicker of tw and tf for its design "
                      "strength: it checks one wall, tw and tf alike, so tf repeats tw or is left out; --trust-units "
                      "checks it as written");
    EXPECT_EQ(Refusal(With(kChs, 10, 0.012), 45, "NS 3472:2001"),
              start + "45: NS 3472:2001 reads the wall of shape 45 as tw and as tf alike: it checks one wall, tw and "
                      "tf alike, so tf repeats tw or is left out; --trust-units checks it as written");
    // steelnl's tube 36 reads its wall as webThickness, its design strength the thicker of it and
    // flangeThickness.
    Json profile = section_door_members::SteelnlMemberFile();
    profile["profile"].update({{"shapeCode", 36}, {"depth", 0.2191}, {"width", 0.2191}, {"webThickness", 0.008},
                               {"flangeThickness", 0.008}, {"fibreY1", 0.10955}, {"fibreY2", 0.10955},
                               {"fibreZ1", 0.10955}, {"fibreZ2", 0.10955}, {"It", 5.91982e-5}, {"Iy", 2.95991e-5},
                               {"Iz", 2.95991e-5}, {"area", 0.00530559}});
    profile["profile"].erase("radius");
    EXPECT_EQ(FirstRefusal(Read(profile)), "");
    profile["profile"]["flangeThickness"] = 0.012;
    EXPECT_TRUE(Starts(FirstRefusal(Read(profile)),
                       "profile.flangeThickness = 0.012 m cannot belong with profile.webThickness = 0.008 m under "
                       "shape 36: steelnl reads the wall of shape 36 as webThickness, and the thicker"))
        << FirstRefusal(Read(profile));
}

// A tee written with b2 and tf2 of its flange's plates (steelnl's width2 and flangeThickness2, as
// its profiles write every flange) is its flange written twice. A plate b2 × tf2 at its stem's tip
// makes it an I of unequal flanges, 47: steelru's lateral buckling and out-of-plane factor read
// one, its other checks the tee alone.
TEST(PlatesTheModuleReads, ATeeWithAPlateAtItsStemsTipIsAnI)
{
    const Values twice = With(With(kTee, 5, 0.22), 12, 0.019);
    const Values standing = Swapped(twice, 16, 17);
    for (const char* code : kComSteel) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Refusal(kTee, 26, code), "");
        EXPECT_EQ(Refusal(twice, 26, code), "");
        EXPECT_EQ(Refusal(standing, 32, code), "");
    }
    Json profile = section_door_members::SteelnlMemberFile();
    profile["profile"].update({{"shapeCode", 26}, {"depth", 0.3}, {"width", 0.22}, {"width2", 0.22},
                               {"webThickness", 0.012}, {"flangeThickness", 0.019}, {"flangeThickness2", 0.019},
                               {"fibreY1", 0.0764756}, {"fibreY2", 0.223524}, {"fibreZ1", 0.11}, {"fibreZ2", 0.11},
                               {"It", 6.64849e-7}, {"Iy", 6.43075e-5}, {"Iz", 1.68998e-5}, {"area", 0.007552}});
    profile["profile"].erase("radius");
    EXPECT_EQ(FirstRefusal(Read(profile)), "");
    profile["profile"]["width2"] = 0.2;
    EXPECT_TRUE(Starts(FirstRefusal(Read(profile)),
                       "profile.width2 = 0.2 m cannot belong with profile.width = 0.22 m under shape 26: steelnl reads "
                       "a plate at a tee's stem's tip (width2 × flangeThickness2) under no shape"));

    // The unequal girder under a tee's index, a tee with a plate 500 x 30 at its stem's tip, is
    // refused in every module; under 47 it is the girder it is.
    for (const char* code : kComSteel) {
        EXPECT_EQ(Refusal(kUnequalGirder, 47, code), "") << code;
        for (const LONG shape : {26, 48}) {
            const std::string why = std::string(code) == "SNiP II-23-81"
                                        ? "only its lateral buckling and out-of-plane factor read a plate at the "
                                          "stem's tip, its other checks a tee of its one flange"
                                        : "it checks a tee of its one flange b × tf";
            EXPECT_EQ(Refusal(kUnequalGirder, shape, code),
                      "section.properties.b2 = 0.5 m cannot belong with section.properties.b = 0.35 m under shape " +
                          std::to_string(shape) + ": " + code +
                          " reads a plate at a tee's stem's tip (b2 × tf2) only under 47 (the welded I with unequal "
                          "flanges); under " + std::to_string(shape) + " " + why +
                          ", so b2 repeats b or is left out; --trust-units checks it as written")
                << code << " " << shape;
        }
    }
}

// Plates that fit no section of their family are refused naming them: a welded box's webs of half
// its width (a solid bar's plates), as just under and just over it; a tube's b and tf swapped, its
// wall then wider than its width (with tw beside it, a wall of two thicknesses first); two angles
// whose legs along z fill their pair's width.
TEST(PlatesTheModuleReads, PlatesThatDescribeNothingAreRefused)
{
    for (const char* code : kComSteel) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Refusal(kBox, 16, code), "");
        EXPECT_EQ(Refusal(With(kBox, 9, 0.2), 16, code),
                  "section.properties.tw = 0.2 m cannot belong with section.properties.b = 0.4 m: no box or "
                  "rectangular hollow section has its webs, 2·tw = 0.4 m, across all of its width b; the file takes "
                  "m; --trust-units checks it as written");
        EXPECT_TRUE(
            Starts(Refusal(With(kBox, 9, 0.1999), 16, code), "section.properties.A = 0.018624 m² cannot belong"));
        EXPECT_TRUE(Starts(Refusal(With(kBox, 9, 0.2001), 16, code), "section.properties.tw = 0.2001 m cannot belong"));
    }
    // Two L 100 x 100 x 10 (r 12 mm) back to back, 10 mm apart, laid as a tee (relation_rows_plates_test's):
    // their legs along z 0.1 m thick fill each angle's 0.1 m of the pair's width.
    const Values pair = {{1, 0.1},     {4, 0.21},     {9, 0.01},     {10, 0.01},    {13, 0.01},
                         {14, 0.012},  {16, 0.0282},  {17, 0.0718},  {18, 0.105},   {19, 0.105},
                         {21, 3.54e-6}, {22, 7.77e-6}, {23, 3.84e-3}};
    EXPECT_EQ(Refusal(pair, 6, "AIJ-ASD 05"), "");
    EXPECT_EQ(Refusal(With(pair, 9, 0.1), 6, "AIJ-ASD 05"),
              "section.properties.h = 0.1 m, section.properties.b = 0.21 m, section.properties.tw = 0.1 m, "
              "section.properties.tf = 0.01 m, section.properties.r = 0.012 m and section.properties.b14 = 0.01 m "
              "describe no pair of angles laid as a tee: its plates do not fit together (a web or wall across all of "
              "the section, flanges deeper than it, a leg beyond its pair's width); the file takes m; --trust-units "
              "checks it as written");
    EXPECT_EQ(Refusal(kChs, 60, "SNiP II-23-81"), "");
    EXPECT_EQ(Refusal(With(Without(kChs, 10), 4, 0.008), 60, "SNiP II-23-81"),
              "section.properties.tw = 0.008 m cannot belong with section.properties.b = 0.008 m: no tube has its "
              "walls, 2·tw = 0.016 m, across all of its width b; the file takes m; --trust-units checks it as written");
    EXPECT_TRUE(Starts(Refusal(Swapped(kChs, 4, 10), 60, "SNiP II-23-81"),
                       "section.properties.tf = 0.2191 m cannot belong with section.properties.tw = 0.008 m under "
                       "shape 60: SNiP II-23-81 reads the wall of shape 60 as tw, and the thicker of tw and tf"));
}

}  // namespace plates_the_module_reads_test
