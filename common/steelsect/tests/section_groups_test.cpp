// Section groups and families of the host's shape codes, at the ends of each run of the tables.
#include <gtest/gtest.h>

#include "common/steelsect/section_groups.h"

namespace {

TEST(SteelSectionGroups, FamilyAndGroupOfEachShape)
{
    struct Case {
        SHORT shape;
        SHORT family;
        SHORT group;
    };
    const Case cases[] = {
        {0, 0, 5},    {1, 1, 6},    {4, 1, 6},    {5, 2, 6},    {6, 3, 6},    {7, 2, 6},   {9, 3, 6},
        {10, 4, 1},   {15, 4, 1},   {16, 5, 2},   {19, 5, 2},   {20, 4, 1},   {25, 4, 1},  {26, 7, 7},
        {29, 7, 7},   {30, 10, 1},  {31, 11, 3},  {32, 6, 7},   {33, 6, 7},   {34, 12, 4}, {35, 11, 3},
        {36, 13, 4},  {37, 8, 8},   {39, 9, 8},   {40, 9, 8},   {41, -1, 5},  {42, 14, 2}, {43, -1, 5},
        {44, 15, 3},  {45, -1, 5},  {46, 16, 4},  {47, 17, 9},  {48, 18, 9},  {49, 20, 7}, {50, 19, 8},
        {51, -1, 5},  {52, 8, 8},   {53, 11, 3},  {54, 13, 4},  {55, 21, 10}, {56, -1, 5}, {57, 16, 4},
        {58, 8, 8},   {59, 8, 8},   {60, 11, 3},  {61, 16, 4},  {62, -1, 5},  {74, -1, 5}, {75, 11, 3},
        {76, 9, 8},   {77, 5, 2},   {78, -1, 5},  {82, 3, 6},   {83, 3, 6},   {84, 2, 6},  {85, -1, 5},
        {87, -1, 5},  {88, -1, 5},  {-1, -1, 5},  {32767, -1, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(steelsect::MapShapeToFamily(c.shape), c.family) << c.shape;
        EXPECT_EQ(steelsect::SectionGroup(c.shape), c.group) << c.shape;
    }
}

// The shapes the NS and BS checks reject, at the ends of each run and beside them.
TEST(SteelSectionGroups, UnsupportedShapesAreTheRunsAndTheCodesOutsideTheHostsRange)
{
    const SHORT rejected[] = {43, 55, 62, 68, 74, 78, 81, 85, 87, 88, -1, 32767};
    const SHORT kept[] = {0, 42, 44, 54, 56, 61, 75, 77, 82, 84, 41, 45, 51};
    for (SHORT shape : rejected) EXPECT_TRUE(steelsect::IsUnsupportedShape(shape)) << shape;
    for (SHORT shape : kept) EXPECT_FALSE(steelsect::IsUnsupportedShape(shape)) << shape;
}

}  // namespace
