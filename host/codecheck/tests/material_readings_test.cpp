// A member file's material values against what real grades take: the grades pass without a word,
// each typed × 1000 or × 0.001 is refused, and fu below fy is refused whatever the units.
#include "host/codecheck/read/material_readings.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/read/unit_warnings.h"
#include "host/objects/calc_member.h"
#include "host/objects/material_values.h"

namespace material_readings_test {

using host::MaterialKind;

// Material reals by host code: E 2, G 3, fy 4, fc0k 5, fu 7, unit weight 9, E005 11, fmk 15, ft0k
// 16, ft90k 17, fc90k 18, fvk 19.
host::MemberModel Member(std::map<LONG, double> reals)
{
    host::MemberModel model;
    model.material.reals = std::move(reals);
    return model;
}

// The lowest and highest grades of the product standards (N/mm², kN/mm² for moduli, kN/m³ for
// unit weights; here in the file's N/m² and N/m³): EN 10025 S185 to quenched and tempered S1100,
// EN 1993-1-4 stainless (E 200 austenitic, 220 ferritic; 77 kN/m³); EN 338:2016 C14 and D80,
// EN 14080 glulam, beech LVL GL75 (ft,0,k 60, fc,0,k 59.4, fc,90,k 14.8), LVL flatwise (fc,90,k
// 1.8, fv,k 1.3). E, G and the unit weight are held to the file's material: steel beside fy,
// timber beside fmk.
struct Grade {
    const char* name;
    LONG code;
    double value;
    MaterialKind material;
};

const Grade kGrades[] = {
    {"E of austenitic stainless", 2, 2.0e11, MaterialKind::Steel},
    {"E of ferritic stainless", 2, 2.2e11, MaterialKind::Steel},
    {"G of stainless", 3, 7.7e10, MaterialKind::Steel},
    {"G of carbon steel", 3, 8.1e10, MaterialKind::Steel},
    {"fy of S185", 4, 1.85e8, MaterialKind::Steel},
    {"fy of S1100", 4, 1.1e9, MaterialKind::Steel},
    {"fu of S185", 7, 2.9e8, MaterialKind::Steel},
    {"fu of S1100", 7, 1.5e9, MaterialKind::Steel},
    {"unit weight of stainless", 9, 7.7e4, MaterialKind::Steel},
    {"unit weight of steel", 9, 7.85e4, MaterialKind::Steel},
    {"E0,mean of C14", 2, 7.0e9, MaterialKind::Timber},
    {"E0,mean of D80", 2, 2.4e10, MaterialKind::Timber},
    {"Gmean of C14", 3, 4.4e8, MaterialKind::Timber},
    {"Gmean of D80", 3, 1.5e9, MaterialKind::Timber},
    {"fc,0,k of C14", 5, 1.6e7, MaterialKind::Timber},
    {"fc,0,k of beech LVL", 5, 5.94e7, MaterialKind::Timber},
    {"unit weight of C14 (290 kg/m³)", 9, 2845.0, MaterialKind::Timber},
    {"unit weight of D80 (1000 kg/m³)", 9, 9810.0, MaterialKind::Timber},
    {"E0,05 of C14", 11, 4.7e9, MaterialKind::Timber},
    {"E0,05 of D80", 11, 2.02e10, MaterialKind::Timber},
    {"fm,k of C14", 15, 1.4e7, MaterialKind::Timber},
    {"fm,k of D80", 15, 8.0e7, MaterialKind::Timber},
    {"ft,0,k of C14", 16, 7.2e6, MaterialKind::Timber},
    {"ft,0,k of beech LVL", 16, 6.0e7, MaterialKind::Timber},
    {"ft,90,k of C14 (EN 338:1995)", 17, 3.0e5, MaterialKind::Timber},
    {"ft,90,k of LVL edgewise", 17, 1.0e6, MaterialKind::Timber},
    {"fc,90,k of LVL flatwise", 18, 1.8e6, MaterialKind::Timber},
    {"fc,90,k of beech LVL", 18, 1.48e7, MaterialKind::Timber},
    {"fv,k of LVL flatwise", 19, 1.3e6, MaterialKind::Timber},
    {"fv,k of D80", 19, 6.0e6, MaterialKind::Timber},
};

host::MemberModel GradeMember(const Grade& grade, double factor)
{
    host::MemberModel model = Member({{grade.code, grade.value * factor}});
    const LONG marker = grade.material == MaterialKind::Steel ? 4 : 15;
    const double markerValue = grade.material == MaterialKind::Steel ? 2.35e8 : 2.4e7;
    if (grade.code != marker) model.material.reals.emplace(marker, markerValue);
    return model;
}

TEST(MaterialReadings, EveryGradePassesAndIsRefusedTypedTimes1000OrTimes0001)
{
    for (const Grade& grade : kGrades) {
        SCOPED_TRACE(grade.name);
        const host::MemberModel real = GradeMember(grade, 1.0);
        EXPECT_EQ(host::MaterialKindOf(real.material), grade.material);
        EXPECT_TRUE(codecheck::MaterialWarnings(real).empty()) << codecheck::MaterialWarnings(real).front();
        for (const double factor : {1000.0, 0.001}) {
            const std::vector<std::string> refusals = codecheck::MaterialUnitRefusals(GradeMember(grade, factor));
            ASSERT_EQ(refusals.size(), 1u) << factor;
            EXPECT_EQ(refusals[0].rfind("material.reals." + std::to_string(grade.code) + " = ", 0), 0u) << refusals[0];
        }
    }
}

// Steel is told by fy or fu, timber by its strengths; E, G and the unit weight both have.
TEST(MaterialReadings, TheMaterialIsToldByTheValuesOnlyOneOfThemHas)
{
    const struct {
        std::map<LONG, double> reals;
        MaterialKind expected;
    } cases[] = {
        {{{7, 3.6e8}}, MaterialKind::Steel},
        {{{4, 2.35e8}, {7, 3.6e8}, {2, 2.1e11}}, MaterialKind::Steel},
        {{{5, 2.1e7}, {9, 3433.5}}, MaterialKind::Timber},
        {{{9, 3433.5}, {2, 1.1e10}, {3, 6.9e8}}, MaterialKind::Either},
        {{{7, 3.6e8}, {18, 2.5e6}}, MaterialKind::Either},
    };
    for (const auto& c : cases) EXPECT_EQ(host::MaterialKindOf(Member(c.reals).material), c.expected);
}

// The value, its span and the unit the file takes, by the name the file gives or its code.
TEST(MaterialReadings, AWarningAndARefusalNameTheValueItsSpanAndTheUnitTheFileTakes)
{
    host::MemberModel fu = Member({{4, 2.75e8}, {7, 385.0}});
    fu.material.realNames[4] = "fy";
    const std::vector<std::string> refusals = codecheck::MaterialUnitRefusals(fu);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0], "material.reals.7 = 385 N/m² is more than 100 times below the ultimate strength of any "
                           "steel (2.8e+08 to 1.6e+09 N/m²): the file takes N/m² (Pa): 235 N/mm² is written 2.35e8; "
                           "forces are in N, moments in N·m; --trust-units checks it as written");
    // 380 kg/m³ typed as a unit weight: 38 times below, warned of only.
    host::MemberModel density = Member({{15, 2.4e7}, {9, 380.0}});
    density.material.realNames[9] = "rhok";
    const std::vector<std::string> warnings = codecheck::MaterialWarnings(density);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "material.reals.rhok = 380 N/m³ is below the unit weight of any timber (2000 to 12000 "
                           "N/m³): the file takes N/m³, a weight: a density of 380 kg/m³ is written 3728");
    EXPECT_TRUE(codecheck::MaterialUnitRefusals(density).empty());
}

// A steelnl file takes kPa: the spans in N/m² over 1000.
TEST(MaterialReadings, ASteelnlMaterialIsHeldToTheSpansInKilopascals)
{
    const auto member = std::make_shared<host::CalcMemberValues>();
    host::MemberModel model;
    model.calcMember = member;
    MAT_MatData& material = member->material;
    material.E = 2.1e8;
    material.G = 8.1e7;
    material.Fy = 235000.0;
    EXPECT_TRUE(codecheck::MaterialWarnings(model).empty());
    material.Fy = 2.35e8;
    const std::vector<std::string> refusals = codecheck::MaterialUnitRefusals(model);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].rfind("material.fy = 2.35e+08 kPa is more than 100 times above the yield strength of any "
                                "steel (150000 to 1.2e+06 kPa): a steelnl file takes kPa",
                                0),
              0u)
        << refusals[0];
}

// No steel has an ultimate strength below its yield strength (S275: fy 275, fu 410 to 560 N/mm²):
// refused, --trust-units or not; fu equal to fy, or either alone, is not.
TEST(MaterialReadings, AnUltimateStrengthBelowTheYieldStrengthIsRefusedWhateverTheUnits)
{
    host::MemberModel model = Member({{4, 3.55e8}, {7, 3.0e8}});
    model.material.realNames[4] = "fy";
    const std::string said = "material.reals.7 = 3e+08 N/m² is below material.reals.fy = 3.55e+08 N/m²: no steel has "
                             "an ultimate strength below its yield strength";
    EXPECT_EQ(codecheck::MaterialValueRefusals(model), std::vector<std::string>{said});
    EXPECT_EQ(codecheck::DoorRefusals(model, true), std::vector<std::string>{said});
    // Typed in N/mm²: the unit is named first, the order after it.
    model.material.reals[7] = 385.0;
    const std::vector<std::string> refusals = codecheck::DoorRefusals(model, false);
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0].rfind("material.reals.7 = 385 N/m² is more than 100 times below", 0), 0u) << refusals[0];
    for (const std::map<LONG, double>& reals : std::vector<std::map<LONG, double>>{
             {{4, 3.55e8}, {7, 3.55e8}}, {{7, 3.0e8}}, {{4, 3.55e8}}}) {
        EXPECT_TRUE(codecheck::MaterialValueRefusals(Member(reals)).empty());
    }
}

}  // namespace material_readings_test
