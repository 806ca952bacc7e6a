// The web depths of a steel I, tee or pair of angles laid as a tee, hw and h4, at least the web's
// straight part between its flanges and roots (the row "hw, h4 ≥ the web's straight part" of
// relation_rows_parts.cpp), r where left out the largest root of its family (a weld up to a fillet
// of a welded I's thinner plate): a web measured between its welds passes, one written in mm or cm
// is refused, naming it, the values its bound is taken from and the slip that brings it back.
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/tests/section_door_members.h"

namespace web_depth_bounds_test {

using section_door_members::ExpectRefusedAs;
using section_door_members::kSteel;
using section_door_members::Member;
using section_door_members::Read;
using section_door_members::SteelnlMemberFile;
using section_door_members::Values;
using section_door_members::With;

// Codes: h 1, hw 2, h4 3, b 4, b2 5, tw 9, tf 10, tf2 12, r 14, ez1 16, ez2 17, ey1 18, ey2 19,
// It 20, Iy 21, Iz 22, A 23.

// A welded girder 1245 deep, its web plate 1200 x 10, flanges 400 x 25 and 300 x 20 (shape 47), r
// left out: hw = h4 = h − tf − tf2 = 1.245 − 0.025 − 0.02 = 1.2 m. Its bound takes welds up to a
// fillet of its thinner plate, the 10 mm web: h − tf − tf2 − 2·0.01 = 1.18 m, refused below
// 1.18/1.05 = 1.12381 m.
const Values kGirder = {{1, 1.245},     {2, 1.2},         {3, 1.2},       {4, 0.4},      {5, 0.3},
                        {9, 0.01},      {10, 0.025},      {12, 0.02},     {16, 0.536964}, {17, 0.708036},
                        {18, 0.2},      {19, 0.2},        {20, 3.28333e-6}, {21, 0.00720788}, {22, 1.78433e-4},
                        {23, 0.028}};

// A UB 457 x 191 x 67 (shape 20), tf2 not given: h4 = d = h − 2·tf − 2·r = 0.4534 − 0.0254 −
// 0.0204 = 0.4076 m, hw = h − 2·tf = 0.428 m. Its bound takes the largest root of rolled sections
// whatever its r, 3 times its 8.5 mm web: h − 2·tf − 2·0.0255 = 0.377 m.
const Values kUb457 = {{1, 0.4534},  {2, 0.428},    {3, 0.4076},  {4, 0.1899},   {9, 0.0085},  {10, 0.0127},
                       {14, 0.0102}, {16, 0.2267},  {17, 0.2267}, {18, 0.09495}, {19, 0.09495}, {20, 3.71e-7},
                       {21, 2.938e-4}, {22, 1.452e-5}, {23, 0.00855}};

// An IPN 200 (shape 11), its flanges tapered and tf 11.3 mm at their middle: its tabulated d =
// 159 mm lies 2.1 % below h − 2·tf − 2·r = 0.2 − 0.0226 − 0.015 = 0.1624 m.

// A W 14 x 90 (ASTM A6: h 355.6, b 368.3, tw 11.2, tf 18.0, r 15.2 mm) whose hw is the AISC
// Manual's detailing depth T = 10 in = 254 mm, measured to the largest fillet a mill rolls: below
// h − 2·tf − 2·r = 289.2 mm, above the straight part between the largest roots of rolled sections,
// 3·tw = 33.6 mm: 355.6 − 36 − 67.2 = 252.4 mm, refused below 252.4/1.05 = 240.38 mm. Its A, Iy and Iz
// those of its outline (the corpus of sections).
const Values kW14x90 = {{1, 0.3556},    {2, 0.254},    {4, 0.3683},    {9, 0.0112},   {10, 0.018},
                        {14, 0.0152},   {16, 0.1778},  {17, 0.1778},   {18, 0.18415}, {19, 0.18415},
                        {21, 4.135e-4}, {22, 1.499e-4}, {23, 0.01704}};
const Values kIpn200 = {{1, 0.2},      {3, 0.159},   {4, 0.09},    {9, 0.0075},  {10, 0.0113},
                        {14, 0.0075},  {16, 0.1},    {17, 0.1},    {18, 0.045},  {19, 0.045},
                        {20, 1.35e-7}, {21, 2.14e-5}, {22, 1.17e-6}, {23, 0.00334}};

// A tee cut from a UB 127 x 76 x 13 (shape 26): its stem hw = h − tf = 0.0635 − 0.0076 = 0.0559 m,
// refused below h − tf − r = 0.0483 m, over 1.05: 0.046 m.
const Values kTee = {{1, 0.0635},   {2, 0.0559},  {4, 0.076},   {9, 0.004},   {10, 0.0076}, {14, 0.0076},
                     {16, 0.01266}, {17, 0.05084}, {18, 0.038},  {19, 0.038},  {20, 1.42e-8}, {21, 2.24e-7},
                     {22, 2.78e-7}, {23, 8.25e-4}};

// Two L 100 x 100 x 10 back to back, laid as a tee (shape 70): their legs along z below the
// flange, hw = h − tf − r = 0.1 − 0.01 − 0.012 = 0.078 m.
const Values kAnglePair = {{1, 0.1},    {2, 0.078},    {4, 0.21},     {9, 0.01},     {10, 0.01},
                           {14, 0.012}, {16, 0.0282},  {17, 0.0718},  {18, 0.105},   {19, 0.105},
                           {20, 1.27e-7}, {21, 3.54e-6}, {22, 7.77e-6}, {23, 3.84e-3}};

constexpr const char* kGirderNamed =
    "cannot belong with section.properties.h = 1.245 m, section.properties.tf = 0.025 m, section.properties.tf2 = "
    "0.02 m and section.properties.tw = 0.01 m: no steel I has a web depth below its straight part between the "
    "flanges and its roots (r left out: a root radius or weld up to 0.01 m), h − tf − tf2 − 2·0.01 = 1.18 m; ";

// Welded columns whose web depth is measured between the fillet welds (EN 1993-1-1 Table 5.2's c),
// r left out (shape 46): 300 x 300 of 15 mm flanges and a 10 mm web, welds of throat a = 7 mm (leg
// 7·√2 = 9.9 mm): hw = 300 − 30 − 19.8 = 250.2 mm against 300 − 30 − 2·10 = 250 mm; 500 x 500 x 40,
// welds of a = 16 mm (leg 22.6 mm): hw = 500 − 80 − 45.3 = 374.7 mm against 500 − 80 − 2·40 = 340 mm.
const Values kColumn300 = {{1, 0.3}, {2, 0.2502}, {3, 0.2502}, {4, 0.3}, {9, 0.01}, {10, 0.015}};
const Values kColumn500 = {{1, 0.5}, {2, 0.3747}, {3, 0.3747}, {4, 0.5}, {9, 0.04}, {10, 0.04}};

TEST(WebDepthBounds, AWebDepthLiesAboveItsStraightPart)
{
    const std::string girderMm = std::string("section.properties.hw = 0.0012 m ") + kGirderNamed +
                                 "× 1000 it is 1.2 m, between that and h: a depth in m divided again as if in mm? "
                                 "the file takes m; --trust-units checks it as written";
    const std::string girderCm = std::string("section.properties.h4 = 0.012 m ") + kGirderNamed +
                                 "× 100 it is 1.2 m, between that and h: a depth in m divided again as if in cm? "
                                 "the file takes m; --trust-units checks it as written";
    const std::string girderBelow = std::string("section.properties.hw = 1.12 m ") + kGirderNamed +
                                    "the file takes m; --trust-units checks it as written";
    const struct {
        const char* name;
        host::MemberModel model;
        const char* refused;  // the refusal, or its start; null: none
    } cases[] = {
        {"a welded girder, its web plate between its flanges", Member(kGirder, kSteel, 47), nullptr},
        {"its hw in mm", Member(With(kGirder, 2, 0.0012), kSteel, 47), girderMm.c_str()},
        {"its h4 in cm", Member(With(kGirder, 3, 0.012), kSteel, 47), girderCm.c_str()},
        {"its hw within the rounding room", Member(With(kGirder, 2, 1.124), kSteel, 47), nullptr},
        {"its hw beyond it", Member(With(kGirder, 2, 1.12), kSteel, 47), girderBelow.c_str()},
        {"a welded column 300 x 300, its web between its welds", Member(kColumn300, kSteel, 46), nullptr},
        {"a welded column 500 x 500 x 40, its web between its welds", Member(kColumn500, kSteel, 46), nullptr},
        {"the column's web in cm", Member(With(kColumn300, 2, 0.002502), kSteel, 46),
         "section.properties.hw = 0.002502 m cannot belong with section.properties.h = 0.3 m, section.properties.tf "
         "= 0.015 m and section.properties.tw = 0.01 m: no steel I has a web depth below its straight part between "
         "the flanges and its roots (r left out: a root radius or weld up to 0.01 m), h − 2·tf − 2·0.01 = 0.25 m; "
         "× 100 it is 0.2502 m, between that and h: a depth in m divided again as if in cm? the file takes m; "
         "--trust-units checks it as written"},
        {"its hw the whole depth", Member(With(kGirder, 2, 1.245), kSteel, 47), nullptr},
        {"a rolled I, d between its root radii", Member(kUb457, kSteel, 20), nullptr},
        {"its d in cm", Member(With(kUb457, 3, 0.004076), kSteel, 20),
         "section.properties.h4 = 0.004076 m cannot belong with section.properties.h = 0.4534 m, "
         "section.properties.tf = 0.0127 m, section.properties.tw = 0.0085 m and section.properties.r = 0.0102 m: no "
         "steel I has a web depth below its straight part between the flanges and its roots (measured to the largest "
         "fillet the mills roll, up to 0.0255 m), h − 2·tf − 2·0.0255 = 0.377 m; × 100 it is 0.4076 m, between that "
         "and h: a depth in m divided again as if in cm? the file takes m; --trust-units checks it as written"},
        {"an IPN, its flanges tapered", Member(kIpn200, kSteel, 11), nullptr},
        {"a W 14 x 90, hw its detailing depth T", Member(kW14x90, kSteel, 10), nullptr},
        {"its T within the rounding room", Member(With(kW14x90, 2, 0.2404), kSteel, 10), nullptr},
        {"its T beyond it", Member(With(kW14x90, 2, 0.2403), kSteel, 10),
         "section.properties.hw = 0.2403 m cannot belong with section.properties.h = 0.3556 m, section.properties.tf "
         "= 0.018 m, section.properties.tw = 0.0112 m and section.properties.r = 0.0152 m: no steel I has a web depth "
         "below its straight part between the flanges and its roots (measured to the largest fillet the mills roll, "
         "up to 0.0336 m), h − 2·tf − 2·0.0336 = 0.2524 m; the file takes m; --trust-units checks it as written"},
        {"a tee's stem", Member(kTee, kSteel, 26), nullptr},
        {"its stem a tenth", Member(With(kTee, 2, 0.00559), kSteel, 26),
         "section.properties.hw = 0.00559 m cannot belong with section.properties.h = 0.0635 m, "
         "section.properties.tf = 0.0076 m and section.properties.r = 0.0076 m: no steel tee has a web depth below "
         "its straight part between the flanges and root radii, h − tf − r = 0.0483 m; × 10 it is 0.0559 m, between "
         "that and h: a depth in cm divided by 1000 as if in mm? the file takes m; --trust-units checks it as "
         "written"},
        {"a pair of angles laid as a tee, their legs below the flange", Member(kAnglePair, kSteel, 70), nullptr},
        {"their legs in cm", Member(With(kAnglePair, 2, 0.00078), kSteel, 70),
         "section.properties.hw = 0.00078 m cannot belong with section.properties.h = 0.1 m, "
         "section.properties.tf = 0.01 m and section.properties.r = 0.012 m: no steel pair of angles laid as a tee "
         "has a web depth below its straight part between the flanges and root radii, h − tf − r = 0.078 m; × 100 it "
         "is 0.078 m, between that and h: a depth in m divided again as if in cm? the file takes m; --trust-units "
         "checks it as written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedAs(c.model, c.refused);
    }
}

// A steelnl profile's webDepth: an IPE 300's 0.2786 m (h − 2·tf) lies above depth − 2·tf less the
// largest roots of rolled sections, 3 times its 7.1 mm web: 0.3 − 0.0214 − 0.0426 = 0.236 m; in cm it
// does not.
TEST(WebDepthBounds, ASteelnlProfilesWebDepthIsHeldToo)
{
    auto member = SteelnlMemberFile();
    member["profile"]["webDepth"] = 0.2786;
    ExpectRefusedAs(Read(member), nullptr);
    member["profile"]["webDepth"] = 0.002786;
    ExpectRefusedAs(Read(member),
                    "profile.webDepth = 0.002786 m cannot belong with profile.depth = 0.3 m, profile.flangeThickness = "
                    "0.0107 m, profile.webThickness = 0.0071 m and profile.radius = 0.015 m: no steel I has a web depth "
                    "below its straight part between the flanges and its roots (measured to the largest fillet the "
                    "mills roll, up to 0.0213 m), depth − 2·flangeThickness − 2·0.0213 = 0.236 m; × 100 it is 0.2786 "
                    "m, between that and depth: a depth in m divided again as if in cm?");
}

// Of timber, hw may be the gap between two pieces: it is not held.
TEST(WebDepthBounds, ATimberSectionsHwIsNotHeld)
{
    for (const std::string& refusal :
         codecheck::SectionRefusals(Member(With(kGirder, 2, 0.0012), kSteel, 47), codecheck::SectionMaterial::Timber))
        EXPECT_EQ(refusal.find("web depth below"), std::string::npos) << refusal;
}

}  // namespace web_depth_bounds_test
