// The second moments and plastic moduli of a steel box or rectangular hollow section at most
// those of its sharp-cornered plates (box_plate_bounds.h): swapped about y and z, they are refused,
// naming both and saying they look swapped.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "host/codecheck/read/section_relations.h"
#include "host/codecheck/tests/section_door_members.h"

namespace box_plate_bounds_test {

using section_door_members::kSteel;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

// Codes: h 1, b 4, tw 9, tf 10, t12 11, tf2 12, ez1 16, ez2 17, ey1 18, ey2 19, It 20, Iy 21,
// Iz 22, A 23, Wply 26, Wplz 27.

// A welded box column 400 x 400 (shape 16), webs tw = t12 = 20 mm over the clear depth 376 mm,
// flanges tf = tf2 = 12 mm over the whole width:
//   Iy = 2·(0.4·0.012³/12 + 0.4·0.012·0.194²) + 2·0.02·0.376³/12 = 3.614208e-4 + 1.771913e-4
//      = 5.386121e-4 m⁴, refused above 5.655427e-4;
//   Iz = 2·0.012·0.4³/12 + 2·(0.02³·0.376/12 + 0.02·0.376·0.19²) = 1.28e-4 + 5.434453e-4
//      = 6.714453e-4 m⁴;
//   Wply = 0.4·0.012·0.388 + 2·0.02·0.188² = 1.8624e-3 + 1.41376e-3 = 3.27616e-3 m³, refused
//      above 3.439968e-3;
//   Wplz = 2·0.012·0.2² + 2·0.02·0.376·0.19 = 9.6e-4 + 2.8576e-3 = 3.8176e-3 m³.
// Its own values are the plates' themselves.
const Values kBox = {{1, 0.4},        {4, 0.4},         {9, 0.02},        {10, 0.012},       {11, 0.02},
                     {12, 0.012},     {16, 0.2},        {17, 0.2},        {18, 0.2},         {19, 0.2},
                     {20, 0.0008514}, {21, 0.000538611}, {22, 0.000671445}, {23, 0.02464},   {26, 0.00327616},
                     {27, 0.0038176}};

// A hot-finished RHS 200 x 100 x 8 (shape 17), t12 and tf2 not given, its corners rounded (1.5t
// outside, t inside) and its tabulated values below its plates':
//   Iy = (0.1·0.2³ − 0.084·0.184³)/12 = 2.306014e-5 m⁴ against 2234 cm⁴,
//   Iz = (0.2·0.1³ − 0.184·0.084³)/12 = 7.578539e-6 m⁴ against 739 cm⁴,
//   Wply = (0.1·0.2² − 0.084·0.184²)/4 = 2.89024e-4 m³ against 274 cm³,
//   Wplz = (0.2·0.1² − 0.184·0.084²)/4 = 1.75424e-4 m³ against 171 cm³.
const Values kRhs = {{1, 0.2},      {4, 0.1},       {9, 0.008},     {10, 0.008},   {16, 0.1},
                     {17, 0.1},     {18, 0.05},     {19, 0.05},     {20, 1.789e-5}, {21, 2.234e-5},
                     {22, 7.39e-6}, {23, 0.00448},  {26, 0.000274}, {27, 0.000171}};

Values Swapped(Values values, LONG first, LONG second)
{
    std::swap(values[first], values[second]);
    return values;
}

// The door's refusal of the box bound, or "" where it has none.
std::string BoxRefusal(const host::MemberModel& model, codecheck::SectionMaterial material)
{
    for (const std::string& refusal : codecheck::SectionRefusals(model, material))
        if (refusal.find("no box or rectangular hollow section") != std::string::npos) return refusal;
    return "";
}

// A section and the box bound's refusal of it as steel, or its start; empty: none.
struct BoxCase {
    const char* name;
    host::MemberModel model;
    std::string refused;
};

template <std::size_t N>
void ExpectBoxRefusals(const BoxCase (&cases)[N])
{
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string refusal = BoxRefusal(c.model, codecheck::SectionMaterial::Steel);
        if (c.refused.empty())
            EXPECT_EQ(refusal, "");
        else
            EXPECT_EQ(refusal.rfind(c.refused, 0), 0u) << refusal;
    }
}

constexpr const char* kBoxNamed =
    "cannot belong with section.properties.h = 0.4 m, section.properties.b = 0.4 m, section.properties.tw = 0.02 m, "
    "section.properties.tf = 0.012 m, section.properties.t12 = 0.02 m and section.properties.tf2 = 0.012 m: no box or "
    "rectangular hollow section has ";
constexpr const char* kBoxPlates =
    " (its flanges b × tf and b × tf2 at the top and bottom of h, its webs tw and t12 over h − tf − tf2 at its sides; "
    "corner radii and webs in from the sides only lower it); ";
constexpr const char* kRhsNamed =
    "cannot belong with section.properties.h = 0.2 m, section.properties.b = 0.1 m, section.properties.tw = 0.008 m "
    "and section.properties.tf = 0.008 m: no box or rectangular hollow section has ";
constexpr const char* kRhsPlates =
    " (its flanges b × tf and b × tf at the top and bottom of h, its webs tw and tw over h − tf − tf at its sides; "
    "corner radii and webs in from the sides only lower it); ";

TEST(BoxPlateBounds, ABoxsSecondMomentsAndPlasticModuliLieWithinItsPlates)
{
    const std::string boxI = std::string("section.properties.Iy = 0.000671445 m⁴ and section.properties.Iz = "
                                         "0.000538611 m⁴ ") +
                             kBoxNamed + "a second moment about y (Iy) above that of its sharp-cornered plates, "
                             "0.000538612 m⁴" + kBoxPlates +
                             "Iy and Iz look swapped: each lies within the other's bound, Iy about y of the flanges "
                             "across the depth, Iz about z of the webs across the width; --trust-units checks it as "
                             "written";
    const std::string boxW = std::string("section.properties.Wply = 0.0038176 m³ and section.properties.Wplz = "
                                         "0.00327616 m³ ") +
                             kBoxNamed + "a plastic modulus about y (Wply) above that of its sharp-cornered plates, "
                             "0.00327616 m³" + kBoxPlates + "Wply and Wplz look swapped: ";
    const std::string rhsI = std::string("section.properties.Iy = 7.39e-06 m⁴ and section.properties.Iz = 2.234e-05 "
                                         "m⁴ ") +
                             kRhsNamed + "a second moment about z (Iz) above that of its sharp-cornered plates, "
                             "7.57854e-06 m⁴" + kRhsPlates + "Iy and Iz look swapped: ";
    const std::string rhsW = std::string("section.properties.Wply = 0.000171 m³ and section.properties.Wplz = "
                                         "0.000274 m³ ") +
                             kRhsNamed + "a plastic modulus about z (Wplz) above that of its sharp-cornered plates, "
                             "0.000175424 m³" + kRhsPlates + "Wply and Wplz look swapped: ";
    const BoxCase cases[] = {
        {"a welded box, its plates", Member(kBox, kSteel, 16), ""},
        {"its Iy and Iz swapped", Member(Swapped(kBox, 21, 22), kSteel, 16), boxI},
        {"its Wply and Wplz swapped", Member(Swapped(kBox, 26, 27), kSteel, 16), boxW},
        {"its Iy within the rounding room", Member(With(kBox, 21, 5.65e-4), kSteel, 16), ""},
        {"its Iy beyond it", Member(With(kBox, 21, 5.66e-4), kSteel, 16),
         std::string("section.properties.Iy = 0.000566 m⁴ and section.properties.Iz = 0.000671445 m⁴ ") + kBoxNamed +
             "a second moment about y (Iy) above that of its sharp-cornered plates, 0.000538612 m⁴" + kBoxPlates +
             "the file takes m⁴; --trust-units checks it as written"},
        {"its Wply within the rounding room", Member(With(kBox, 26, 3.43e-3), kSteel, 16), ""},
        {"its Wply beyond it", Member(With(kBox, 26, 3.45e-3), kSteel, 16),
         std::string("section.properties.Wply = 0.00345 m³ and section.properties.Wplz = 0.0038176 m³ ") + kBoxNamed},
        {"a rolled RHS, its corners rounded", Member(kRhs, kSteel, 17), ""},
        {"its Iy and Iz swapped", Member(Swapped(kRhs, 21, 22), kSteel, 17), rhsI},
        {"its Wply and Wplz swapped", Member(Swapped(kRhs, 26, 27), kSteel, 17), rhsW},
        {"its flanges left out: no bound", Member(With(Swapped(kRhs, 26, 27), 10, 0.0), kSteel, 17), ""},
        {"not a box: no bound", Member(Swapped(kRhs, 26, 27), kSteel, 0), ""},
    };
    ExpectBoxRefusals(cases);
}

// The door refuses the swapped box's member file itself.
TEST(BoxPlateBounds, TheDoorRefusesASwappedBox)
{
    const std::string refusal = section_door_members::FirstRefusal(Member(Swapped(kBox, 26, 27), kSteel, 16));
    EXPECT_NE(refusal.find("Wply and Wplz look swapped"), std::string::npos) << refusal;
}

// Of timber the shape indexes are another's: not held.
TEST(BoxPlateBounds, ATimberSectionIsNotHeld)
{
    EXPECT_EQ(BoxRefusal(Member(Swapped(kBox, 21, 22), kSteel, 16), codecheck::SectionMaterial::Timber), "");
}


// A welded box with flanges overhanging its webs (shape 61): flanges 250 x 12, webs 9 mm over the
// clear depth 376 mm, 200 mm apart between their middles. Its own values:
//   Iy = 2·(0.25·0.012³/12 + 0.25·0.012·0.194²) + 2·0.009·0.376³/12 = 3.05624e-4 m⁴,
//   Iz = 2·0.012·0.25³/12 + 2·(0.376·0.009³/12 + 0.009·0.376·0.1²) = 9.89757e-5 m⁴;
// the plates' bounds put the webs at the sides, 0.1205 m from the middle:
//   Iz ≤ 3.125e-5 + 2·(2.2842e-8 + 0.009·0.376·0.1205²) = 1.29569e-4 m⁴;
// its depth and width swapped (h 0.25, b 0.4):
//   Iy ≤ 2·(0.4·0.012³/12 + 0.4·0.012·0.119²) + 2·0.009·0.226³/12 = 1.53376e-4 m⁴.
const Values kOverhangingBox = {{1, 0.4},       {4, 0.25},     {6, 0.025},   {8, 0.2},         {9, 0.009},
                                {10, 0.012},    {11, 0.009},   {12, 0.012},  {16, 0.2},        {17, 0.2},
                                {18, 0.125},    {19, 0.125},   {21, 3.05624e-4}, {22, 9.89757e-5}, {23, 0.012768}};

TEST(BoxPlateBounds, ABoxWithOverhangingFlangesLiesWithinItsPlates)
{
    const std::string named =
        "cannot belong with section.properties.h = 0.4 m, section.properties.b = 0.25 m, section.properties.tw = "
        "0.009 m, section.properties.tf = 0.012 m, section.properties.t12 = 0.009 m and section.properties.tf2 = "
        "0.012 m: no box or rectangular hollow section has ";
    const BoxCase cases[] = {
        {"its plates", Member(kOverhangingBox, kSteel, 61), ""},
        {"its Iy and Iz swapped", Member(Swapped(kOverhangingBox, 21, 22), kSteel, 61),
         "section.properties.Iy = 9.89757e-05 m⁴ and section.properties.Iz = 0.000305624 m⁴ " + named +
             "a second moment about z (Iz) above that of its sharp-cornered plates, 0.000129569 m⁴"},
        {"its depth and width swapped", Member(Swapped(kOverhangingBox, 1, 4), kSteel, 61),
         "section.properties.Iy = 0.000305624 m⁴ and section.properties.Iz = 9.89757e-05 m⁴ cannot belong with "
         "section.properties.h = 0.25 m, section.properties.b = 0.4 m, section.properties.tw = 0.009 m, "
         "section.properties.tf = 0.012 m, section.properties.t12 = 0.009 m and section.properties.tf2 = 0.012 m: no "
         "box or rectangular hollow section has a second moment about y (Iy) above that of its sharp-cornered "
         "plates, 0.000153376 m⁴"},
    };
    ExpectBoxRefusals(cases);
}

}  // namespace box_plate_bounds_test
