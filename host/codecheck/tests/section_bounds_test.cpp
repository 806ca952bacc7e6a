// Relations between a section's values that no real cross-section breaks, whatever its family
// (relation_rows_exact.cpp).
#include "host/codecheck/read/relation_table.h"

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/objects/calc_member.h"

namespace section_bounds_test {

// Property codes of the member file: A 23, Iy 21, Iz 22, It 20, Wply 26, ey1 18, ey2 19, ez1 16, ez2 17.
using Properties = std::map<LONG, double>;

// A solid rectangle 100 x 200 mm: A = 0.1 * 0.2 = 0.02 m², Iy = 0.1 * 0.2³ / 12 = 6.66667e-5 m⁴,
// Iz = 0.2 * 0.1³ / 12 = 1.66667e-5 m⁴, Wply = 0.1 * 0.2² / 4 = 0.001 m³; its area is the bound
// (ey1 + ey2)(ez1 + ez2) = 0.1 * 0.2 itself.
const Properties kRectangle = {{23, 0.02},    {21, 6.66667e-5}, {22, 1.66667e-5}, {26, 0.001},
                               {18, 0.05},    {19, 0.05},       {16, 0.1},        {17, 0.1}};

Properties With(Properties properties, LONG code, double value)
{
    properties[code] = value;
    return properties;
}

Properties Without(Properties properties, LONG code)
{
    properties.erase(code);
    return properties;
}

std::vector<std::string> RefusalsOf(const std::map<LONG, Properties>& modes, LONG shapeIndex = 0)
{
    host::MemberModel model;
    model.section.shapeIndex = shapeIndex;
    model.section.properties = modes;
    return codecheck::SectionRefusals(model, codecheck::SectionMaterial::Either);
}

// Bounds of the rectangle: A ≤ 0.1 * 0.2 = 0.02 m² (refused beyond 1.05 times: 0.021),
// Iy ≤ A ez1 ez2 = 0.02 * 0.1 * 0.1 = 2e-4 m⁴ (three times the rectangle's b h³/12), Iz ≤ 0.02 * 0.05
// * 0.05 = 5e-5 m⁴, Wply ≤ A (ez1 + ez2) / 2 = 0.002 m³, It ≤ Iy + Iz = 8.33334e-5 m⁴. The round bar
// of 100 mm reaches its torsion bound: Iy = Iz = π 0.1⁴ / 64 = 4.90874e-6 m⁴, It = π 0.1⁴ / 32 =
// 9.81748e-6 m⁴, rounded up to 9.82e-6. One fibre distance ÷ 100 leaves Iy ≤ 0.02 * 0.001 * 0.1 =
// 2e-6 m⁴; the distances of y and z swapped Iy ≤ 5e-5 m⁴, below the rectangle's 6.66667e-5.
TEST(SectionBounds, OnlyAValueBeyondWhatEveryCrossSectionHoldsIsRefused)
{
    const Properties roundBar = {{23, 7.854e-3}, {21, 4.909e-6}, {22, 4.909e-6}, {20, 9.82e-6},
                                 {18, 0.05},     {19, 0.05},     {16, 0.05},     {17, 0.05}};
    const struct {
        const char* name;
        Properties properties;
        const char* refused;  // the start of the refusal; null: none
    } cases[] = {
        {"a solid rectangle at its area's bound", kRectangle, nullptr},
        {"a round bar at its torsion bound", roundBar, nullptr},
        {"an area within the rounding room", With(kRectangle, 23, 0.0209), nullptr},
        {"an area beyond it", With(kRectangle, 23, 0.0211), "section.properties.A = 0.0211 m² cannot belong with"},
        {"Iy in cm⁴", With(kRectangle, 21, 6666.67), "section.properties.Iy = 6666.67 m⁴"},
        {"Iz in mm⁴", With(kRectangle, 22, 1.66667e7), "section.properties.Iz = 1.66667e+07 m⁴"},
        {"Wply in cm³", With(kRectangle, 26, 1000.0), "section.properties.Wply = 1000 m³"},
        {"It twice Iy + Iz", With(kRectangle, 20, 1.7e-4), "section.properties.It = 0.00017 m⁴"},
        {"A in mm² beside Iy: the area named first", With(With(kRectangle, 23, 20000.0), 21, 6.66667e7),
         "section.properties.A = 20000 m²"},
        {"Iy of 0: the module's", With(With(kRectangle, 21, 0.0), 20, 1e-5), nullptr},
        {"a negative area: its row's", With(kRectangle, 23, -0.02), nullptr},
        // ez1 ÷ 100 of a rectangle breaks its area first: (ey1 + ey2)(ez1 + ez2) = 0.1 * 0.101.
        {"ez1 ÷ 100", With(kRectangle, 16, 0.001), "section.properties.A = 0.02 m² cannot belong with"},
        // Of a section that fills less of its rectangle, its second moment: an I's half area.
        {"ez1 ÷ 100 of a section of half the area", With(With(kRectangle, 16, 0.001), 23, 0.01),
         "section.properties.Iy = 6.66667e-05 m⁴ cannot belong with"},
        {"the fibre distances of y and z swapped", With(With(With(With(kRectangle, 16, 0.05), 17, 0.05), 18, 0.1), 19, 0.1),
         "section.properties.Iy = 6.66667e-05 m⁴ cannot belong with section.properties.A = 0.02 m², "
         "section.properties.ez1 = 0.05 m and section.properties.ez2 = 0.05 m: no cross-section has a second moment "
         "about y above A·ez1·ez2 = 5e-05 m⁴"},
        {"Iy and Iz swapped", With(With(kRectangle, 21, 1.66667e-5), 22, 6.66667e-5),
         "section.properties.Iz = 6.66667e-05 m⁴ cannot belong with"},
        {"a shear area at the area", With(kRectangle, 24, 0.02), nullptr},
        {"a shear area × 1000", With(kRectangle, 25, 10.0), "section.properties.Avz = 10 m² cannot belong with "
                                                            "section.properties.A = 0.02 m²: no cross-section has a "
                                                            "shear area above A = 0.02 m²"},
        {"no ez1: no extent across y", Without(With(kRectangle, 21, 6.66667e7), 16), nullptr},
        // Wply ≥ Iy/ez1 = 6.66667e-5/0.1 = 6.66667e-4 m³, the rectangle's b·h²/4 = 0.001 m³ above it.
        {"Wply at its elastic modulus", With(kRectangle, 26, 6.67e-4), nullptr},
        {"Wply ÷ 100", With(kRectangle, 26, 1e-5),
         "section.properties.Wply = 1e-05 m³ cannot belong with section.properties.Iy = 6.66667e-05 m⁴, "
         "section.properties.ez1 = 0.1 m and section.properties.ez2 = 0.1 m: no cross-section has a plastic modulus "
         "about y below its elastic modulus Iy/ez1 = 0.000666667 m³"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> refusals = RefusalsOf({{1, c.properties}});
        if (!c.refused) {
            EXPECT_TRUE(refusals.empty()) << refusals.front();
            continue;
        }
        ASSERT_FALSE(refusals.empty());
        EXPECT_EQ(refusals.front().rfind(c.refused, 0), 0u) << refusals.front();
    }
}

// The refusal names the value, what it is read with, the bound and the unit it seems written in,
// converted; without a unit that brings it within its bound (twice the bound), none is named.
TEST(SectionBounds, TheRefusalNamesTheBoundAndTheUnitTheValueSeemsWrittenIn)
{
    const struct {
        Properties properties;
        const char* said;
    } cases[] = {
        {With(kRectangle, 21, 6666.67),
         "section.properties.Iy = 6666.67 m⁴ cannot belong with section.properties.A = 0.02 m², section.properties.ez1 "
         "= 0.1 m and section.properties.ez2 = 0.1 m: no cross-section has a second moment about y above A·ez1·ez2 = "
         "0.0002 m⁴; written in cm⁴? 6666.67 cm⁴ is 6.66667e-05 m⁴; --trust-units checks it as written"},
        {With(kRectangle, 23, 20000.0),
         "section.properties.A = 20000 m² cannot belong with section.properties.ey1 = 0.05 m, section.properties.ey2 = "
         "0.05 m, section.properties.ez1 = 0.1 m and section.properties.ez2 = 0.1 m: no cross-section has an area "
         "above (ey1 + ey2)·(ez1 + ez2) = 0.02 m²; written in mm²? 20000 mm² is 0.02 m²; --trust-units checks it as "
         "written"},
        {With(kRectangle, 26, 1e6),
         "section.properties.Wply = 1e+06 m³ cannot belong with section.properties.A = 0.02 m², section.properties.ez1 "
         "= 0.1 m and section.properties.ez2 = 0.1 m: no cross-section has a plastic modulus about y above A·(ez1 + "
         "ez2)/2 = 0.002 m³; written in mm³? 1e+06 mm³ is 0.001 m³; --trust-units checks it as written"},
        {With(kRectangle, 20, 1.7e-4),
         "section.properties.It = 0.00017 m⁴ cannot belong with section.properties.Iy = 6.66667e-05 m⁴ and "
         "section.properties.Iz = 1.66667e-05 m⁴: no cross-section has a torsion constant above Iy + Iz = 8.33334e-05 "
         "m⁴; the file takes m⁴; --trust-units checks it as written"},
    };
    for (const auto& c : cases) {
        // An area of 20000 m² is beyond the size of any section too, said after.
        const std::vector<std::string> refusals = RefusalsOf({{1, c.properties}});
        ASSERT_FALSE(refusals.empty());
        EXPECT_EQ(refusals[0], c.said);
    }
}

// Each view of a variable section by its own values; a steelnl profile by its fields, whose fibre
// distances fibreY are those of bending about y (along z).
TEST(SectionBounds, VariableSectionsAndSteelnlProfilesAreBoundedToo)
{
    // Its Iy in mm⁴ is beyond A·ez1·ez2, then beyond what its plastic modulus makes it (Wpl ≥ Iy/ez).
    const std::vector<std::string> variable = RefusalsOf({{1, kRectangle}, {3, With(kRectangle, 21, 6.66667e7)}});
    ASSERT_EQ(variable.size(), 2u);
    EXPECT_EQ(variable[0].rfind("section.variableProperties.3.Iy = 6.66667e+07 m⁴ cannot belong with "
                                "section.variableProperties.3.A = 0.02 m²",
                                0),
              0u)
        << variable[0];

    // IPE 300: (fibreZ1 + fibreZ2)(fibreY1 + fibreY2) = 0.15 * 0.3 = 0.045 m²; Iy ≤ 0.005381 * 0.09 = 4.8429e-4 m⁴.
    auto member = std::make_shared<host::CalcMemberValues>();
    member->profile.Area = 0.005381;
    member->profile.Iy = 8.356e-5;
    member->profile.Iz = 6.038e-6;
    member->profile.It = 2.012e-7;
    member->profile.FibreY1 = member->profile.FibreY2 = 0.15;
    member->profile.FibreZ1 = member->profile.FibreZ2 = 0.075;
    host::MemberModel model;
    model.calcMember = member;
    EXPECT_TRUE(codecheck::SectionRefusals(model, codecheck::SectionMaterial::Steel).empty());
    member->profile.Area = 1e13;
    const std::vector<std::string> refusals = codecheck::SectionRefusals(model, codecheck::SectionMaterial::Steel);
    ASSERT_FALSE(refusals.empty());
    EXPECT_EQ(refusals[0], "profile.area = 1e+13 m² cannot belong with profile.fibreZ1 = 0.075 m, profile.fibreZ2 = "
                           "0.075 m, profile.fibreY1 = 0.15 m and profile.fibreY2 = 0.15 m: no cross-section has an "
                           "area above (fibreZ1 + fibreZ2)·(fibreY1 + fibreY2) = 0.045 m²; the file takes m²; "
                           "--trust-units checks it as written");
}

}  // namespace section_bounds_test
