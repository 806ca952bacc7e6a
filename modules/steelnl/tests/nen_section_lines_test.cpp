// steelnl's own profile lines (section moduli by section class and symmetry) and material line
// 3 (design yield strength); every other line and column is the host's, whose reference bodies
// answer placeholders. The IPE 300 of member_records.h: Iy = 8.356·10⁻⁵ m⁴, Iz = 6.04·10⁻⁶ m⁴,
// fibres 0.15 m (y) and 0.075 m (z) from the centroid.
#include <gtest/gtest.h>

#include <string>

#include "modules/steelnl/tests/nen_results_fixture.h"

namespace steelnl_testing {
namespace {

class SectionLines : public NenResultsTest {
protected:
    SectionLines()
    {
        results.PlasticModulusY = 6.28e-4;
        results.PlasticModulusZ = 1.25e-4;
    }
    std::string Prof(SHORT line, SHORT column) const { return Presentation().GetProfLineComponent(line, column).Str(); }
    int Active(SHORT line) const { return Presentation().IsProfLineActive(line); }
};

TEST_F(SectionLines, PlasticModuliForClasses1And2)
{
    for (SHORT sectionClass : {1, 2}) {
        results.SectionClass = sectionClass;
        EXPECT_EQ(Prof(8, 1), "Wpl;y");
        EXPECT_EQ(Prof(8, 2), "0.0006280");
        EXPECT_EQ(Prof(8, 4), "Plastic section modulus about y");
        EXPECT_EQ(Prof(10, 1), "Wpl;z");
        EXPECT_EQ(Prof(10, 2), "0.0001250");
        EXPECT_EQ(Prof(10, 4), "Plastic section modulus about z");
        EXPECT_EQ(Prof(8, 3), "[base GetProfLineComponent 8 3]");
        EXPECT_EQ(Active(8), kPresentationBaseAnswer);
        // Not shown below class 3, even for an asymmetric section.
        member.Param.Profile.FibreY1 = 0.1;
        EXPECT_EQ(Active(9), 0);
        EXPECT_EQ(Active(11), 0);
        member.Param.Profile.FibreY1 = 0.15;
    }
    const UserUnits units("mm", "kN", "kPa");
    EXPECT_EQ(Prof(8, 2), "628000");  // 6.28·10⁻⁴ m³ = 628000 mm³
}

TEST_F(SectionLines, ElasticModuliOfASymmetricSection)
{
    const UserUnits units("mm", "kN", "kPa");
    for (SHORT sectionClass : {3, 4, 0}) {
        results.SectionClass = sectionClass;
        EXPECT_EQ(Prof(8, 1), "Wel;y");
        EXPECT_EQ(Prof(8, 2), "557067");  // 8.356·10⁷ mm⁴ / 150 mm
        EXPECT_EQ(Prof(8, 4), "Elastic section modulus about y");
        EXPECT_EQ(Prof(10, 1), "Wel;z");
        EXPECT_EQ(Prof(10, 2), "80533");  // 6.04·10⁶ mm⁴ / 75 mm
        EXPECT_EQ(Prof(10, 4), "Elastic section modulus about z");
        EXPECT_EQ(Active(9), 0);
        EXPECT_EQ(Active(11), 0);
    }
}

TEST_F(SectionLines, AsymmetricClass3SectionUsesTheFirstFibreAndShowsTheSecondLine)
{
    const UserUnits units("mm", "kN", "kPa");
    member.Param.Profile.FibreY1 = 0.1;
    member.Param.Profile.FibreY2 = 0.15;
    member.Param.Profile.FibreZ1 = 0.05;
    member.Param.Profile.FibreZ2 = 0.1;
    EXPECT_EQ(Prof(8, 1), "Wel;y;1");
    EXPECT_EQ(Prof(8, 2), "835600");  // 8.356·10⁷ mm⁴ / 100 mm
    EXPECT_EQ(Prof(8, 4), "Elastic section modulus about y, first extreme fibre");
    EXPECT_EQ(Active(9), kPresentationBaseAnswer);
    EXPECT_EQ(Prof(9, 1), "Wel;y;2");
    EXPECT_EQ(Prof(9, 2), "[base GetProfLineComponent 9 2]");
    EXPECT_EQ(Prof(9, 4), "Elastic section modulus about y, second extreme fibre");
    EXPECT_EQ(Prof(10, 1), "Wel;z;1");
    EXPECT_EQ(Prof(10, 2), "120800");  // 6.04·10⁶ mm⁴ / 50 mm
    EXPECT_EQ(Prof(10, 4), "Elastic section modulus about z, first extreme fibre");
    EXPECT_EQ(Active(11), kPresentationBaseAnswer);
    EXPECT_EQ(Prof(11, 1), "Wel;z;2");
    EXPECT_EQ(Prof(11, 4), "Elastic section modulus about z, second extreme fibre");
}

TEST_F(SectionLines, AFibreDistanceNotAbove0LeavesTheModulusToTheHost)
{
    member.Param.Profile.FibreY1 = 0.0;
    member.Param.Profile.FibreZ1 = member.Param.Profile.FibreZ2 = -0.05;
    EXPECT_EQ(Prof(8, 2), "[base GetProfLineComponent 8 2]");
    EXPECT_EQ(Prof(10, 2), "[base GetProfLineComponent 10 2]");
    EXPECT_EQ(Prof(8, 1), "Wel;y;1");
}

TEST_F(SectionLines, OtherProfileLinesKeepTheHostsAnswerBesideTheirLabels)
{
    const std::pair<SHORT, const char*> labels[] = {{12, "[T22857]"}, {13, "[T22861]"}, {15, "[T22858]"}, {17, "[T22859]"}};
    for (const auto& [line, label] : labels) {
        EXPECT_EQ(Prof(line, 1), label);
        EXPECT_EQ(Prof(line, 2), "[base GetProfLineComponent " + std::to_string(line) + " 2]");
    }
    EXPECT_EQ(Prof(14, 1), "[base GetProfLineComponent 14 1]");
    EXPECT_EQ(Prof(16, 4), "[base GetProfLineComponent 16 4]");
    EXPECT_EQ(Active(14), kPresentationBaseAnswer);
}

TEST_F(SectionLines, DesignYieldStrengthLine)
{
    // fy = 235000 kPa: 235000 / 1000 = 235 N/mm², times the stress factor from N/mm² (kPa: 1000)
    A_NEN_AllResults p = Presentation();
    EXPECT_EQ(p.GetMaterLineType(3), 6);
    EXPECT_EQ(p.GetMaterLineComponent(3, 1).Str(), "fy;d");
    EXPECT_EQ(p.GetMaterLineComponent(3, 2).Str(), "235000");
    EXPECT_EQ(p.GetMaterLineComponent(3, 3).Str(), "kN/m2");
    EXPECT_EQ(p.GetMaterLineComponent(3, 4).Str(), "Design yield strength");
    EXPECT_EQ(p.GetMaterLineComponent(3, 5).Str(), "[code GetMaterLineComponent 3 5]");
    EXPECT_EQ(p.GetMaterLineType(2), kPresentationBaseAnswer);
    EXPECT_EQ(p.GetMaterLineComponent(2, 1).Str(), "[code GetMaterLineComponent 2 1]");
    {
        const UserUnits units("m", "kN", "MPa");
        A_NEN_AllResults mpa = Presentation();
        EXPECT_EQ(mpa.GetMaterLineComponent(3, 2).Str(), "235.0");  // 235 · 1
        EXPECT_EQ(mpa.GetMaterLineComponent(3, 3).Str(), "N/mm2");
    }
    const UserUnits units("m", "kN", "Pa");
    A_NEN_AllResults pa = Presentation();
    EXPECT_EQ(pa.GetMaterLineComponent(3, 2).Str(), "235000000");  // 235 · 1e6
    EXPECT_EQ(pa.GetMaterLineComponent(3, 3).Str(), "N/m2");
}

TEST(StressUnitName, ForcesOverAreasAndOtherNamesAsTheyAre)
{
    EXPECT_EQ(A_NEN_AllResults::StressUnitName("Pa").Str(), "N/m2");
    EXPECT_EQ(A_NEN_AllResults::StressUnitName("kPa").Str(), "kN/m2");
    EXPECT_EQ(A_NEN_AllResults::StressUnitName("MPa").Str(), "N/mm2");
    EXPECT_EQ(A_NEN_AllResults::StressUnitName("kpa").Str(), "kpa");
    EXPECT_EQ(A_NEN_AllResults::StressUnitName("N/mm2").Str(), "N/mm2");
    EXPECT_EQ(A_NEN_AllResults::StressUnitName("").Str(), "");
}

}  // namespace
}  // namespace steelnl_testing
