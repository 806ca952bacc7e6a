// A member file's material values against what real grades take (host/objects/material_values.h,
// the rows of the door's table): the grades pass without a word, each typed × 1000, × 0.001, × 100
// or × 0.01 is refused, and fu below fy or E0,05 above E0,mean is refused whatever the units.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/codecheck/tests/section_door_members.h"
#include "host/objects/calc_member.h"
#include "host/objects/material_values.h"

namespace material_spans_test {

using host::MaterialKind;

// Material reals by host code: E 2, G 3, fy 4, fc0k 5, fu 7, unit weight 9, E005 11, fmk 15, ft0k
// 16, ft90k 17, fc90k 18, fvk 19; written in the file by the name given, else by the code.
host::MemberModel Member(std::map<LONG, double> reals, const std::map<LONG, std::string>& names = {})
{
    section_door_members::Json member = section_door_members::MemberFile({}, {});
    for (const auto& [code, value] : reals) {
        const auto named = names.find(code);
        member["material"]["reals"][named == names.end() ? std::to_string(code) : named->second] = value;
    }
    return section_door_members::Read(member);
}

codecheck::DoorVerdict DoorOf(const host::MemberModel& model, bool trustUnits = false)
{
    return codecheck::AtTheDoor(model, "", trustUnits);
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
    {"ft,90,k of LVL of cross-banded veneers edgewise", 17, 6.0e6, MaterialKind::Timber},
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

TEST(MaterialSpans, EveryGradePassesAndIsRefusedTypedTimes1000Or100OrTimes0001Or001)
{
    for (const Grade& grade : kGrades) {
        SCOPED_TRACE(grade.name);
        const host::MemberModel real = GradeMember(grade, 1.0);
        EXPECT_EQ(host::MaterialKindOf(real.material), grade.material);
        const codecheck::DoorVerdict door = DoorOf(real);
        EXPECT_TRUE(door.warnings.empty()) << door.warnings.front();
        EXPECT_TRUE(door.refusals.empty()) << door.refusals.front();
        for (const double factor : {1000.0, 100.0, 0.01, 0.001}) {
            // fu ÷ 100 lies below fy besides: said second.
            const std::vector<std::string> refusals = DoorOf(GradeMember(grade, factor)).refusals;
            ASSERT_FALSE(refusals.empty()) << factor;
            EXPECT_EQ(refusals[0].rfind("material.reals." + std::to_string(grade.code) + " = ", 0), 0u) << refusals[0];
        }
    }
}

// Steel is told by fy or fu, timber by its strengths; E, G and the unit weight both have.
TEST(MaterialSpans, TheMaterialIsToldByTheValuesOnlyOneOfThemHas)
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

// The value, its span and the unit the file takes, by the name the file gives or its code. A value
// within 2 times of its span is warned of (E of steel 1.9e11 to 2.2e11 N/m²: 4e11 above); beyond,
// refused.
TEST(MaterialSpans, AWarningAndARefusalNameTheValueItsSpanAndTheUnitTheFileTakes)
{
    const std::vector<std::string> refusals = DoorOf(Member({{4, 2.75e8}, {7, 385.0}}, {{4, "fy"}})).refusals;
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0], "material.reals.7 = 385 N/m² is more than 2 times below the ultimate strength of any "
                           "steel (2.8e+08 to 1.6e+09 N/m²): the file takes N/m² (Pa): 235 N/mm² is written 2.35e8; "
                           "forces are in N, moments in N·m; --trust-units checks it as written");
    EXPECT_EQ(refusals[1], "material.reals.7 = 385 N/m² is below material.reals.fy = 2.75e+08 N/m²: no steel has an "
                           "ultimate strength below its yield strength");
    // 380 kg/m³ typed as a unit weight: 5 times below.
    const std::vector<std::string> density = DoorOf(Member({{15, 2.4e7}, {9, 380.0}}, {{9, "rhok"}})).refusals;
    ASSERT_EQ(density.size(), 1u);
    EXPECT_EQ(density[0], "material.reals.rhok = 380 N/m³ is more than 2 times below the unit weight of any timber "
                          "(2000 to 12000 N/m³): the file takes N/m³, a weight: a density of 380 kg/m³ is written "
                          "3728; --trust-units checks it as written");
    const codecheck::DoorVerdict stiff = DoorOf(Member({{4, 2.35e8}, {2, 4.0e11}}, {{4, "fy"}, {2, "E"}}));
    EXPECT_TRUE(stiff.refusals.empty());
    ASSERT_EQ(stiff.warnings.size(), 1u);
    EXPECT_EQ(stiff.warnings[0], "material.reals.E = 4e+11 N/m² is above the modulus of elasticity of any steel "
                                 "(1.9e+11 to 2.2e+11 N/m²): the file takes N/m² (Pa): 235 N/mm² is written 2.35e8; "
                                 "forces are in N, moments in N·m");
}

// A steelnl file takes kPa: the spans in N/m² over 1000.
TEST(MaterialSpans, ASteelnlMaterialIsHeldToTheSpansInKilopascals)
{
    section_door_members::Json member = section_door_members::SteelnlMemberFile();
    const codecheck::DoorVerdict real = codecheck::AtTheDoor(section_door_members::Read(member), "steelnl", false);
    EXPECT_TRUE(real.warnings.empty()) << real.warnings.front();
    EXPECT_TRUE(real.refusals.empty()) << real.refusals.front();
    member["material"]["fy"] = 2.35e8;
    const std::vector<std::string> refusals =
        codecheck::AtTheDoor(section_door_members::Read(member), "steelnl", false).refusals;
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].rfind("material.fy = 2.35e+08 kPa is more than 2 times above the yield strength of any "
                                "steel (150000 to 1.2e+06 kPa): a steelnl file takes kPa",
                                0),
              0u)
        << refusals[0];
}

// No steel has an ultimate strength below its yield strength (S275: fy 275, fu 410 to 560 N/mm²),
// nor timber a fifth-percentile modulus above its mean (GL24h: E0,05 9.4, E0,mean 11.5 kN/mm²):
// refused, --trust-units or not; fu equal to fy, or either alone, is not.
TEST(MaterialSpans, ValuesNoGradeHasTogetherAreRefusedWhateverTheUnits)
{
    const std::string said = "material.reals.7 = 3e+08 N/m² is below material.reals.fy = 3.55e+08 N/m²: no steel has "
                             "an ultimate strength below its yield strength";
    const host::MemberModel fu = Member({{4, 3.55e8}, {7, 3.0e8}}, {{4, "fy"}});
    EXPECT_EQ(DoorOf(fu).refusals, std::vector<std::string>{said});
    EXPECT_EQ(DoorOf(fu, true).refusals, std::vector<std::string>{said});
    EXPECT_EQ(DoorOf(Member({{15, 2.4e7}, {2, 9.4e9}, {11, 1.15e10}}, {{2, "E0mean"}, {11, "E005"}})).refusals,
              std::vector<std::string>{"material.reals.E0mean = 9.4e+09 N/m² is below material.reals.E005 = 1.15e+10 "
                                       "N/m²: no timber has a fifth-percentile modulus E0,05 above its mean modulus "
                                       "E0,mean"});
    for (const std::map<LONG, double>& reals : std::vector<std::map<LONG, double>>{
             {{4, 3.55e8}, {7, 3.55e8}}, {{7, 3.0e8}}, {{4, 3.55e8}}, {{15, 2.4e7}, {2, 1.15e10}, {11, 9.4e9}}})
        EXPECT_TRUE(DoorOf(Member(reals)).refusals.empty());
}

}  // namespace material_spans_test
