// A section's values held to the section its plates describe (relation_rows_plates.cpp): the real
// sections nearest its bounds pass, as catalogues and hand working give them; a plate slipped and a
// swap of two plausible values no single span sees are refused, a swap named by both its fields.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/read/field_table.h"
#include "host/codecheck/read/relation_table.h"
#include "host/codecheck/tests/section_door_members.h"

namespace relation_rows_plates_test {

using section_door_members::FirstRefusal;
using section_door_members::kSteel;
using section_door_members::Member;
using section_door_members::Read;
using section_door_members::SteelnlMemberFile;
using section_door_members::Values;
using section_door_members::With;

// Codes: h 1, hw 2, h4 3, b 4, b2 5, b8 6, tw 9, tf 10, t12 11, tf2 12, r 14, ez1 16, ez2 17,
// ey1 18, ey2 19, It 20, Iy 21, Iz 22, A 23, Avy 24, Avz 25, Wply 26, Wplz 27.

Values Swapped(Values values, LONG first, LONG second)
{
    std::swap(values[first], values[second]);
    return values;
}

Values Without(Values values, LONG code)
{
    values.erase(code);
    return values;
}

// Published sections as member files give them (h, b, tw, tf, r in m; A, I of the tables), and
// sections worked by hand from their plates.
// IPE 300: A 53.81 cm², Iy 8356, Iz 603.8 cm⁴, Wply 628.4, Wplz 125.2 cm³.
const Values kIpe300 = {{1, 0.3},     {4, 0.15},      {9, 0.0071},   {10, 0.0107},  {14, 0.015},
                        {16, 0.15},   {17, 0.15},     {18, 0.075},   {19, 0.075},   {20, 2.012e-7},
                        {21, 8.356e-5}, {22, 6.038e-6}, {23, 0.005381}, {26, 6.284e-4}, {27, 1.252e-4}};
// IPN 200, its flanges tapered 14 % (tf 11.3 mm at their middle): A 33.4 cm², Iy 2140, Iz 117 cm⁴.
const Values kIpn200 = {{1, 0.2},      {3, 0.159},   {4, 0.09},    {9, 0.0075},  {10, 0.0113},
                        {14, 0.0075},  {16, 0.1},    {17, 0.1},    {18, 0.045},  {19, 0.045},
                        {20, 1.35e-7}, {21, 2.14e-5}, {22, 1.17e-6}, {23, 0.00334}};
// HE 200 B: A 78.1 cm², Iy 5696, Iz 2003 cm⁴.
const Values kHeb200 = {{1, 0.2},  {4, 0.2},  {9, 0.009},  {10, 0.015}, {14, 0.018}, {16, 0.1},    {17, 0.1},
                        {18, 0.1}, {19, 0.1}, {21, 5.696e-5}, {22, 2.003e-5}, {23, 0.00781}};
// PFC 200 x 90 x 30: A 37.9 cm², Iy 2520, Iz 314 cm⁴, its centroid 31.2 mm from its web's back,
// which the modules read at ey2.
const Values kPfc200 = {{1, 0.2},    {4, 0.09},    {9, 0.007},  {10, 0.014},  {14, 0.012},   {16, 0.1},
                        {17, 0.1},   {18, 0.0588}, {19, 0.0312}, {21, 2.52e-5}, {22, 3.14e-6}, {23, 3.79e-3}};
// L 100 x 100 x 10 (r 10 mm), its heel at ey2 and ez2: A 19.0 cm², I 175 cm⁴, e 28.2 mm.
const Values kL100 = {{1, 0.1},    {4, 0.1},    {9, 0.01},  {10, 0.01},     {14, 0.01},    {16, 0.0718},
                      {17, 0.0282}, {18, 0.0718}, {19, 0.0282}, {21, 1.75e-6}, {22, 1.75e-6}, {23, 0.0019}};
// A tee cut from a UB 127 x 76 x 13, its flange at ez1: A 8.25 cm², Iy 22.4, Iz 27.8 cm⁴.
const Values kTee = {{1, 0.0635},   {4, 0.076},   {9, 0.004},   {10, 0.0076}, {14, 0.0076}, {16, 0.01266},
                     {17, 0.05084}, {18, 0.038},  {19, 0.038},  {20, 1.42e-8}, {21, 2.24e-7}, {22, 2.78e-7},
                     {23, 8.25e-4}};
// A hot-finished RHS 200 x 100 x 8, r left out: A 44.8 cm², Iy 2234, Iz 739 cm⁴, Wply 274, Wplz 171 cm³.
const Values kRhs = {{1, 0.2},     {4, 0.1},      {9, 0.008},     {10, 0.008},    {16, 0.1},
                     {17, 0.1},    {18, 0.05},    {19, 0.05},     {20, 1.789e-5}, {21, 2.234e-5},
                     {22, 7.39e-6}, {23, 0.00448}, {26, 0.000274}, {27, 0.000171}};
// A welded box column 400 x 400, webs 20 and flanges 12 mm: its own plates, worked by hand,
//   Iy = 2·(0.4·0.012³/12 + 0.4·0.012·0.194²) + 2·0.02·0.376³/12 = 5.386121e-4 m⁴,
//   Iz = 2·0.012·0.4³/12 + 2·(0.02³·0.376/12 + 0.02·0.376·0.19²) = 6.714453e-4 m⁴,
//   Wply = 0.4·0.012·0.388 + 2·0.02·0.188² = 3.27616e-3 m³, Wplz = 2·0.012·0.2² + 2·0.02·0.376·0.19 =
//   3.8176e-3 m³.
const Values kBox = {{1, 0.4},        {4, 0.4},          {9, 0.02},          {10, 0.012},   {11, 0.02},
                     {12, 0.012},     {16, 0.2},         {17, 0.2},          {18, 0.2},     {19, 0.2},
                     {21, 0.000538611}, {22, 0.000671445}, {23, 0.02464}, {26, 0.00327616}, {27, 0.0038176}};
// The welded girder of flanges 350 x 20 (b, tf) and 500 x 30 (b2, tf2), web 1200 x 10 (shape 47),
// worked in described_section_test.cpp: A 0.034 m², ez1 0.765735, ez2 0.484265 m, Iy 0.00899727,
// Iz 0.000384058 m⁴; written as built and the other way up (b ↔ b2, tf ↔ tf2, ez1 ↔ ez2).
const Values kGirder = {{1, 1.25},       {4, 0.35},       {5, 0.5},       {9, 0.01},      {10, 0.02},
                        {12, 0.03},      {16, 0.765735},  {17, 0.484265}, {18, 0.25},     {19, 0.25},
                        {21, 0.00899727}, {22, 0.000384058}, {23, 0.034}};
const Values kGirderUpsideDown =
    Swapped(Swapped(Swapped(kGirder, 4, 5), 10, 12), 16, 17);
// Two L 100 x 100 x 10 (r 12 mm) back to back, 10 mm apart (b14), laid as a tee (shape 6), their legs
// along y at ez1: A 2·19.2 cm², e 28.2 mm, Iy 2·177 cm⁴, Iz 2·(177 + 19.2·(2.82 + 0.5)²) = 777 cm⁴.
const Values kAnglePair = {{1, 0.1},     {4, 0.21},     {9, 0.01},     {10, 0.01},    {13, 0.01},
                           {14, 0.012},  {16, 0.0282},  {17, 0.0718},  {18, 0.105},   {19, 0.105},
                           {21, 3.54e-6}, {22, 7.77e-6}, {23, 3.84e-3}};
// Two UPN 100 back to back, 8 mm apart (b14): A 2·13.5 cm², Iy 2·206 cm⁴.
const Values kChannelPair = {{1, 0.1},      {4, 0.108},     {9, 0.006},    {10, 0.0085}, {13, 0.008},
                             {14, 0.0085},  {16, 0.05},     {17, 0.05},    {18, 0.054},  {19, 0.054},
                             {21, 4.107e-6}, {22, 1.607e-6}, {23, 0.002691}};

// AISC C channels, flanges sloping 2 in 12, tf their mean thickness, r 0.4 in (the Manual gives none),
// with the Manual's A, Ix, Iy and x̄ (its web's back at ey2), in: C 15 x 50: d 15, bf 3.716, tw 0.716,
// tf 0.650, A 14.7, Ix 404, Iy 11.0, x̄ 0.798; C 12 x 20.7: d 12, bf 2.942, tw 0.282, tf 0.501, A 6.09,
// Ix 129, Iy 3.88, x̄ 0.698.
const Values kC15x50 = {{1, 0.381},       {4, 0.0943864},   {9, 0.0181864},  {10, 0.01651},   {14, 0.01016},
                        {16, 0.1905},     {17, 0.1905},     {18, 0.0741172}, {19, 0.0202692}, {21, 1.681575e-4},
                        {22, 4.578546e-6}, {23, 9.483852e-3}};
const Values kC12x20 = {{1, 0.3048},      {4, 0.0747268},   {9, 0.0071628},  {10, 0.0127254}, {14, 0.01016},
                        {16, 0.1524},     {17, 0.1524},     {18, 0.0569976}, {19, 0.0177292}, {21, 5.369385e-5},
                        {22, 1.614978e-6}, {23, 3.929024e-3}};
// A welded column 500 x 500 x 40 of its plates alone: A = 2·0.5·0.04 + 0.42·0.04 = 0.0568 m², Iy =
// (0.5·0.5³ − 0.46·0.42³)/12 = 0.00236832 m⁴, Iz = (2·0.04·0.5³ + 0.42·0.04³)/12 = 8.35573e-4 m⁴; r its
// welds' leg, 0.7·tw = 0.028 m, up to the web's 0.04 m, their metal left out of A.
const Values kWeldedColumn = {{1, 0.5},       {4, 0.5},          {9, 0.04},        {10, 0.04},  {14, 0.028},
                              {16, 0.25},     {17, 0.25},        {18, 0.25},       {19, 0.25},  {21, 0.00236832},
                              {22, 8.35573e-4}, {23, 0.0568}};

struct Case {
    const char* name;
    host::MemberModel model;
    const char* starts;   // the refusal's start; null: none
    const char* swapped;  // "section.properties.ez1 and section.properties.ez2 swapped? ", or null
};

// The first refusal of the relations of a steel section checked to a code (steeljp by default,
// which reads each shape's sides as the table gives them), "" where none.
std::string RelationRefusal(const host::MemberModel& model, std::string_view code = "AIJ-ASD 05")
{
    const std::vector<std::string> refusals =
        codecheck::SectionRefusals(model, codecheck::SectionMaterial::Steel, codecheck::CodeBitOf(code));
    return refusals.empty() ? std::string() : refusals.front();
}

void Expect(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string refusal = RelationRefusal(c.model);
        if (!c.starts) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_EQ(refusal.rfind(c.starts, 0), 0u) << refusal;
        if (c.swapped) {
            EXPECT_NE(refusal.find(std::string("; ") + c.swapped + "--trust-units"), std::string::npos) << refusal;
        }
    }
}

TEST(RelationRowsPlates, RealSectionsNearestTheBoundsPass)
{
    Values ipeWithoutR = kIpe300;
    ipeWithoutR.erase(14);
    Expect({
        {"IPE 300", Member(kIpe300, kSteel, 20), nullptr, nullptr},
        {"IPE 300 without r", Member(ipeWithoutR, kSteel, 20), nullptr, nullptr},
        {"IPN 200, its flanges tapered", Member(kIpn200, kSteel, 11), nullptr, nullptr},
        {"HE 200 B", Member(kHeb200, kSteel, 12), nullptr, nullptr},
        {"PFC 200 x 90 x 30", Member(kPfc200, kSteel, 37), nullptr, nullptr},
        {"L 100 x 100 x 10", Member(kL100, kSteel, 1), nullptr, nullptr},
        {"a tee cut from a UB", Member(kTee, kSteel, 26), nullptr, nullptr},
        {"a hot RHS without r", Member(kRhs, kSteel, 17), nullptr, nullptr},
        {"a welded box, its plates", Member(kBox, kSteel, 16), nullptr, nullptr},
        {"the welded girder as built", Member(kGirder, kSteel, 47), nullptr, nullptr},
        {"the welded girder the other way up", Member(kGirderUpsideDown, kSteel, 47), nullptr, nullptr},
        {"two angles laid as a tee", Member(kAnglePair, kSteel, 6), nullptr, nullptr},
        {"two channels back to back", Member(kChannelPair, kSteel, 39), nullptr, nullptr},
        {"two channels, their gap written 0 (not known)", Member(With(kChannelPair, 13, 0.0), kSteel, 39), nullptr,
         nullptr},
        {"C 15 x 50", Member(kC15x50, kSteel, 37), nullptr, nullptr},
        {"C 12 x 20.7", Member(kC12x20, kSteel, 37), nullptr, nullptr},
        {"a welded column, r its welds' leg", Member(kWeldedColumn, kSteel, 46), nullptr, nullptr},
        {"its welds' leg the web's", Member(With(kWeldedColumn, 14, 0.04), kSteel, 46), nullptr, nullptr},
    });
}

// Nearest those real sections: a C 15 x 50's Iz a tenth below the Manual's, which no slope up to 2 in
// 12 gives; a pair of UPN 100, its gap written 0, of 0.0023 m², 15 % below its 0.002691 m² (a gap of 20 mm
// takes 4·0.006·0.0085 = 0.000204 m² of it); the welded column's area 2.3 % below its plates'.
TEST(RelationRowsPlates, BeyondTheTapersGapsAndWeldsRealSectionsTakeIsRefused)
{
    Expect({
        {"C 15 x 50, its Iz 0.9 times", Member(With(kC15x50, 22, 4.12e-6), kSteel, 37),
         "section.properties.Iz = 4.12e-06 m⁴ cannot belong with section.properties.h = 0.381 m", nullptr},
        {"C 12 x 20.7, its Iz 0.9 times", Member(With(kC12x20, 22, 1.45e-6), kSteel, 37),
         "section.properties.Iz = 1.45e-06 m⁴ cannot belong with section.properties.h = 0.3048 m", nullptr},
        {"two UPN 100, gap 0, their area below the widest gap's", Member(With(With(kChannelPair, 13, 0.0), 23, 0.0023),
                                                                         kSteel, 39),
         "section.properties.A = 0.0023 m² cannot belong with", nullptr},
        {"the welded column's area below its plates'", Member(With(kWeldedColumn, 23, 0.0555), kSteel, 46),
         "section.properties.A = 0.0555 m² cannot belong with", nullptr},
    });
}

// The swaps that passed members that fail: a welded girder's fibres or flange thicknesses, a
// channel's web and flange thicknesses, an angle's fibres along y, a tee's along z, a box's second
// moments and plastic moduli about y and z, an H's second moments.
TEST(RelationRowsPlates, ASwapOfTwoPlausibleValuesIsRefusedNamingBoth)
{
    // The girder's tf ↔ tf2: its plates' area 0.35·0.03 + 0.5·0.02 + 1.2·0.01 = 0.0325 m² (welds up to
    // 0.0002 m² more), 4 % below its 0.034; its centroid (0.35·0.03·0.015 + 0.012·0.63 +
    // 0.5·0.02·1.24)/0.0325 = 0.619 m from flange 1's face, not 0.766 m.
    Expect({
        {"the girder's ez1 ↔ ez2", Member(Swapped(kGirder, 16, 17), kSteel, 47),
         "section.properties.ez1 = 0.484265 m and section.properties.ez2 = 0.765735 m cannot belong with",
         "section.properties.ez1 and section.properties.ez2 swapped? "},
        {"the girder's tf ↔ tf2", Member(Swapped(kGirder, 10, 12), kSteel, 47),
         "section.properties.A = 0.034 m² cannot belong with", "section.properties.tf and section.properties.tf2 swapped? "},
        {"the girder's tf ↔ tf2, no area given", Member(Without(Swapped(kGirder, 10, 12), 23), kSteel, 47),
         "section.properties.ez1 = 0.765735 m and section.properties.ez2 = 0.484265 m cannot belong with",
         "section.properties.tf and section.properties.tf2 swapped? "},
        {"the girder the other way up, its ez1 ↔ ez2", Member(Swapped(kGirderUpsideDown, 16, 17), kSteel, 47),
         "section.properties.ez1 = 0.765735 m", "section.properties.ez1 and section.properties.ez2 swapped? "},
        {"the channel's tw ↔ tf", Member(Swapped(kPfc200, 9, 10), kSteel, 37), "section.properties.",
         "section.properties.tw and section.properties.tf swapped? "},
        {"the channel's ey1 ↔ ey2", Member(Swapped(kPfc200, 18, 19), kSteel, 37),
         "section.properties.ey1 = 0.0312 m and section.properties.ey2 = 0.0588 m cannot belong with",
         "section.properties.ey1 and section.properties.ey2 swapped? "},
        {"the angle's ey1 ↔ ey2", Member(Swapped(kL100, 18, 19), kSteel, 1),
         "section.properties.ey1 = 0.0282 m and section.properties.ey2 = 0.0718 m cannot belong with",
         "section.properties.ey1 and section.properties.ey2 swapped? "},
        {"the tee's ez1 ↔ ez2", Member(Swapped(kTee, 16, 17), kSteel, 26),
         "section.properties.ez1 = 0.05084 m and section.properties.ez2 = 0.01266 m cannot belong with",
         "section.properties.ez1 and section.properties.ez2 swapped? "},
        {"the box's Iy ↔ Iz", Member(Swapped(kBox, 21, 22), kSteel, 16), "section.properties.Iy = 0.000671445 m⁴",
         "section.properties.Iy and section.properties.Iz swapped? "},
        {"the box's Wply ↔ Wplz", Member(Swapped(kBox, 26, 27), kSteel, 16), "section.properties.Wply = 0.0038176 m³",
         "section.properties.Wply and section.properties.Wplz swapped? "},
        {"the RHS's Iy ↔ Iz", Member(Swapped(kRhs, 21, 22), kSteel, 17), "section.properties.Iz = 2.234e-05 m⁴",
         "section.properties.Iy and section.properties.Iz swapped? "},
        {"the H's Iy ↔ Iz, as deep as wide", Member(Swapped(kHeb200, 21, 22), kSteel, 12),
         "section.properties.Iy = 2.003e-05 m⁴ cannot belong with section.properties.h = 0.2 m",
         "section.properties.Iy and section.properties.Iz swapped? "},
        {"the IPE's tw ↔ tf", Member(Swapped(kIpe300, 9, 10), kSteel, 20), "section.properties.",
         "section.properties.tw and section.properties.tf swapped? "},
        {"the angle pair's ez1 ↔ ez2", Member(Swapped(kAnglePair, 16, 17), kSteel, 6),
         "section.properties.ez1 = 0.0718 m and section.properties.ez2 = 0.0282 m cannot belong with",
         "section.properties.ez1 and section.properties.ez2 swapped? "},
        {"the channel pair's tw ↔ tf", Member(Swapped(kChannelPair, 9, 10), kSteel, 39), "section.properties.",
         "section.properties.tw and section.properties.tf swapped? "},
    });
}

// An angle in other axes than its legs (shape 2) is held by its area and Iy + Iz, the same about
// any axes through its centroid: an L 100 x 100 x 10 about its principal axes, Iu 280 and Iv 73.0
// cm⁴, sums as about its legs, 2·177 cm⁴; half as much again is no angle's of these plates.
TEST(RelationRowsPlates, AnAngleInOtherAxesIsHeldByItsPolarMoment)
{
    const Values principal = {{1, 0.1}, {4, 0.1}, {9, 0.01}, {10, 0.01}, {14, 0.012}, {21, 2.8e-6}, {22, 7.3e-7},
                              {23, 0.00192}};
    Expect({
        {"its principal axes", Member(principal, kSteel, 2), nullptr, nullptr},
        {"its second moments 1.5 times", Member(With(With(principal, 21, 4.2e-6), 22, 1.095e-6), kSteel, 2),
         "section.properties.Iy = 4.2e-06 m⁴ and section.properties.Iz = 1.095e-06 m⁴ cannot belong with", nullptr},
    });
}

// steelnl's rolled I, its webThickness ↔ flangeThickness: an IPE 300's flanges 7.1 mm thick carry
// Iy ≈ 2·0.15·0.0071·0.14645² + 0.0107·0.2858³/12 + its fillets ≈ 7.0e-5 m⁴, 16 % below its 8.356e-5.
TEST(RelationRowsPlates, ASteelnlProfilesThicknessesSwappedAreRefused)
{
    auto member = SteelnlMemberFile();
    EXPECT_EQ(FirstRefusal(Read(member)), "");
    std::swap(member["profile"]["webThickness"], member["profile"]["flangeThickness"]);
    const std::string refusal = FirstRefusal(Read(member));
    EXPECT_NE(refusal.find("; profile.webThickness and profile.flangeThickness swapped? --trust-units"),
              std::string::npos)
        << refusal;
}

// A tee's flange lies on its index's side where the module's indexes say the side (steeljp, steelno,
// steeluk: 26 hangs from its flange at ez1, 32 stands on it): its fibres swapped under 26 are
// refused, the tee turned over under 32 passes. steelru's indexes tell a rolled tee from a welded
// one and it reads the flange on the nearer fibre: there the tee may be written either way up
// under either index, its fibres held as a set.
TEST(RelationRowsPlates, ATeesFlangeLiesOnItsIndexsSideWhereTheModuleReadsItSo)
{
    const host::MemberModel swapped = Member(Swapped(kTee, 16, 17), kSteel, 26);
    const host::MemberModel turned = Member(Swapped(kTee, 16, 17), kSteel, 32);
    for (const char* code : {"AIJ-ASD 05", "NS 3472:2001", "BS 5950:2000"}) {
        EXPECT_EQ(FirstRefusal(Member(kTee, kSteel, 26), code), "") << code;
        EXPECT_EQ(FirstRefusal(turned, code), "") << code;
        EXPECT_NE(RelationRefusal(swapped, code).find("section.properties.ez1 and section.properties.ez2 swapped?"),
                  std::string::npos)
            << code;
    }
    EXPECT_EQ(RelationRefusal(swapped, "SNiP II-23-81"), "");
    EXPECT_EQ(FirstRefusal(swapped, "SNiP II-23-81"), "");
    // Beyond either way up, the set is held too: the stem's tip at 0.03 m.
    EXPECT_NE(RelationRefusal(Member(With(Swapped(kTee, 16, 17), 16, 0.03), kSteel, 26), "SNiP II-23-81"), "");
}

// What the file leaves out is not described: without its area the girder's fibres are held still;
// a tee without its flange's thickness describes no centroid.
TEST(RelationRowsPlates, OnlyWhatTheGivenPlatesDescribeIsHeld)
{
    Values girderWithoutArea = Swapped(kGirder, 16, 17);
    girderWithoutArea.erase(23);
    EXPECT_NE(RelationRefusal(Member(girderWithoutArea, kSteel, 47)), "");
    const Values teeTurned = Swapped(kTee, 16, 17);
    EXPECT_NE(RelationRefusal(Member(teeTurned, kSteel, 26)), "");
    Values teeWithoutTf = teeTurned;
    teeWithoutTf.erase(10);
    EXPECT_EQ(RelationRefusal(Member(teeWithoutTf, kSteel, 26)), "");
}

// A plate slipped by a power of ten: the area its plates make is far from the file's (UB 457 x 191 x
// 67, tf 12.7 mm written 0.127 mm: 2·0.1899·0.000127 + 0.4531·0.0085 + fillets = 0.00399 m² against
// 0.00855 m²); plates deeper than their section (tf + tf2 across h) are no I's.
TEST(RelationRowsPlates, APlateSlippedIsRefusedByThePlatesArea)
{
    const Values ub = {{1, 0.4534}, {4, 0.1899}, {9, 0.0085}, {10, 0.0127}, {14, 0.0102}, {23, 8.55e-3},
                       {22, 1.45e-5}, {20, 3.71e-7}};
    Expect({
        {"the UB", Member(ub, kSteel, 20), nullptr, nullptr},
        {"its tf ÷ 100", Member(With(ub, 10, 0.000127), kSteel, 20),
         "section.properties.A = 0.00855 m² cannot belong with section.properties.h = 0.4534 m, section.properties.b "
         "= 0.1899 m, section.properties.tw = 0.0085 m, section.properties.tf = 0.000127 m and section.properties.r = "
         "0.0102 m: no rolled I of these plates has an area outside ",
         nullptr},
        {"its h and tf swapped", Member(Swapped(ub, 1, 10), kSteel, 20),
         "section.properties.tf = 0.4534 m cannot belong with section.properties.h = 0.0127 m: no rolled I has its "
         "flanges, 2·tf = 0.9068 m, across all of its depth h",
         nullptr},
    });
}

}  // namespace relation_rows_plates_test
