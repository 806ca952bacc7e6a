// The section group and family of every kind of shape code, and the shape filter.
#include <gtest/gtest.h>

#include <limits>

#include "modules/steelru/calc/section_tables.h"

namespace {

struct ShapeClass {
    int shape;
    int group;
    int family;
};

TEST(CoreSectionTables, GroupAndFamilyOfEachRunOfShapes)
{
    const ShapeClass cases[] = {
        {0, 5, 0},   {1, 6, 1},   {4, 6, 1},   {5, 6, 2},   {6, 6, 3},   {7, 6, 2},   {9, 6, 3},
        {10, 1, 4},  {15, 1, 4},  {16, 2, 5},  {19, 2, 5},  {20, 1, 4},  {25, 1, 4},  {26, 7, 7},
        {29, 7, 7},  {30, 1, 10}, {31, 3, 11}, {32, 7, 6},  {33, 7, 6},  {34, 4, 12}, {35, 3, 11},
        {36, 4, 13}, {37, 8, 8},  {38, 8, 8},  {39, 8, 9},  {40, 8, 9},  {42, 3, 14}, {44, 3, 15},
        {46, 4, 16}, {47, 9, 17}, {48, 9, 18}, {49, 7, 20}, {50, 8, 19}, {52, 8, 8},  {53, 3, 11},
        {54, 4, 13}, {55, 10, 21}, {57, 4, 16}, {58, 8, 8}, {59, 8, 8},  {60, 3, 11}, {61, 4, 16},
        {63, 8, 9},  {68, 6, 3},  {71, 6, 2},  {75, 3, 11}, {76, 8, 9},  {77, 2, 5},  {78, 3, 11},
        {80, 3, 11}, {81, 6, 3},  {84, 6, 2},  {86, 6, 3},  {87, 3, 11},
        // Codes without a SNiP rule, and codes outside the host's range.
        {41, 5, -1}, {43, 5, -1}, {45, 5, -1}, {51, 5, -1}, {56, 5, -1}, {62, 5, -1}, {64, 5, -1},
        {67, 5, -1}, {72, 5, -1}, {74, 5, -1}, {88, 5, -1}, {-1, 5, -1}, {1000, 5, -1},
    };
    for (const ShapeClass& c : cases) {
        EXPECT_EQ(steelru::SectionGroup(c.shape), c.group) << "shape " << c.shape;
        EXPECT_EQ(steelru::SectionFamily(c.shape), c.family) << "shape " << c.shape;
    }
}

struct FilterCase {
    int shape;
    double gap1;
    double gap2;
    bool checked;
};

TEST(CoreSectionTables, ShapeFilterRejectsShapesWithoutRuleAndWidePairs)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FilterCase cases[] = {
        {43, 0.0, 0.0, false}, {55, 0.0, 0.0, false}, {62, 0.0, 0.0, false}, {64, 0.0, 0.0, false},
        {67, 0.0, 0.0, false}, {72, 0.0, 0.0, false}, {74, 0.0, 0.0, false},
        {63, 0.02, 0.0, true},      // a gap of exactly 0.02 m is still a pair
        {63, 0.0201, 0.0, false},
        {68, 0.0, 0.0201, false},   // either gap
        {84, 0.01, 0.02, true},
        {71, nan, 0.0, false},      // a gap that is no number is no small gap
        {10, 1.0, 1.0, true},       // gaps matter only for paired sections
        {75, 0.0, 0.0, true},       {87, 0.0, 0.0, true}, {41, 0.0, 0.0, true},
        {0, 0.0, 0.0, false},       {104, 0.0, 0.0, false}, {-3, 0.0, 0.0, false},  // outside the host's shapes
        {1, 0.0, 0.0, true},        {103, 0.0, 0.0, true},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(steelru::IsShapeChecked(c.shape, c.gap1, c.gap2), c.checked) << "shape " << c.shape;
    }
}

}  // namespace
