// The door's table of relations (relation_table.h): each row said whole, and a swap named only
// where swapping back two values of one quantity mends every row.
#include "host/codecheck/read/relation_table.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "host/codecheck/tests/section_door_members.h"

namespace relation_table_test {

using section_door_members::kSteel;
using section_door_members::Member;
using section_door_members::Values;
using section_door_members::With;

TEST(RelationTable, EachRowSaysItsRelationFamiliesReasonAndNearestSection)
{
    std::set<std::string> names;
    for (const codecheck::RelationRow& row : codecheck::RelationRows()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << "a second row of this name";
        EXPECT_NE(row.families, 0u);
        EXPECT_NE(row.materials, 0u);
        EXPECT_FALSE(row.reason.empty());
        EXPECT_FALSE(row.nearest.empty());
        EXPECT_NE(row.check, nullptr);
        EXPECT_GE(row.margin, 0.0);
    }
}

// Codes: h 1, b 4, tw 9, tf 10, r 14, ez1 16, ez2 17, ey1 18, ey2 19, It 20, Iy 21, Iz 22, A 23.

// An IPE 300 (A 53.81 cm², Iy 8356, Iz 603.8, It 20.12 cm⁴).
const Values kIpe300 = {{1, 0.3},     {4, 0.15},      {9, 0.0071},   {10, 0.0107},  {14, 0.015},
                        {16, 0.15},   {17, 0.15},     {18, 0.075},   {19, 0.075},   {20, 2.012e-7},
                        {21, 8.356e-5}, {22, 6.038e-6}, {23, 0.005381}};

std::string FirstRelationRefusal(const Values& values)
{
    const std::vector<std::string> refusals =
        codecheck::SectionRefusals(Member(values, kSteel, 20), codecheck::SectionMaterial::Steel);
    return refusals.empty() ? std::string() : refusals.front();
}

// Iy ↔ Iz of the IPE is named; Iy ↔ It is not (a torsion constant is no second moment), nor is a
// value written in another unit, which no swap mends: Iy in cm⁴ (8356) is refused naming the unit.
TEST(RelationTable, ASwapIsNamedWhereSwappingBackMendsEveryRow)
{
    const std::string axes = FirstRelationRefusal(With(With(kIpe300, 21, 6.038e-6), 22, 8.356e-5));
    EXPECT_NE(axes.find("; section.properties.Iy and section.properties.Iz swapped? --trust-units"), std::string::npos)
        << axes;
    const std::string torsion = FirstRelationRefusal(With(With(kIpe300, 21, 2.012e-7), 20, 8.356e-5));
    EXPECT_NE(torsion, "");
    EXPECT_EQ(torsion.find("swapped?"), std::string::npos) << torsion;
    const std::string unit = FirstRelationRefusal(With(kIpe300, 21, 8356.0));
    EXPECT_NE(unit.find("written in cm⁴? 8356 cm⁴ is 8.356e-05 m⁴"), std::string::npos) << unit;
    EXPECT_EQ(unit.find("swapped?"), std::string::npos) << unit;
}

// A swap explains every row it mends: one refusal of the view, not one per row broken.
TEST(RelationTable, ASwapIsOneRefusalOfItsView)
{
    const std::vector<std::string> refusals = codecheck::SectionRefusals(
        Member(With(With(kIpe300, 21, 6.038e-6), 22, 8.356e-5), kSteel, 20), codecheck::SectionMaterial::Steel);
    EXPECT_EQ(refusals.size(), 1u);
}

}  // namespace relation_table_test
