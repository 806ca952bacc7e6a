#include "common/steelsect/section_groups.h"

#include <array>
#include <cstddef>

namespace steelsect {
namespace {

// Shape codes first..last that share a value.
struct ShapeRun {
    SHORT first;
    SHORT last;
    SHORT value;
};

constexpr SHORT kLastTabledShape = 84;

// The shapes without a rule: the value 1 marks them. No code beyond 87 has one either.
constexpr ShapeRun kUnsupportedRuns[] = {{43, 43, 1}, {55, 55, 1}, {62, 74, 1}, {78, 81, 1}, {85, 87, 1}};
constexpr SHORT kLastRuledShape = 87;

constexpr ShapeRun kGroupRuns[] = {
    {10, 15, 1}, {20, 25, 1}, {30, 30, 1},                                          // I and H
    {16, 19, 2}, {42, 42, 2}, {77, 77, 2},                                          // boxes, h - 2tf
    {31, 31, 3}, {35, 35, 3}, {44, 44, 3}, {53, 53, 3}, {60, 60, 3}, {75, 75, 3},   // boxes, h - 3tf
    {34, 34, 4}, {36, 36, 4}, {46, 46, 4}, {54, 54, 4}, {57, 57, 4}, {61, 61, 4},   // tubes
    {1, 9, 6}, {82, 84, 6},                                                         // angles
    {26, 29, 7}, {32, 33, 7}, {49, 49, 7},                                          // tees
    {37, 40, 8}, {50, 50, 8}, {52, 52, 8}, {58, 59, 8}, {76, 76, 8},                // channels
    {47, 48, 9},                                                                    // welded I
    {55, 55, 10},
};

constexpr ShapeRun kFamilyRuns[] = {
    {0, 0, 0},   {1, 4, 1},   {5, 5, 2},   {7, 7, 2},   {84, 84, 2}, {6, 6, 3},   {8, 9, 3},
    {82, 83, 3}, {10, 15, 4}, {20, 25, 4}, {16, 19, 5}, {77, 77, 5}, {32, 33, 6}, {26, 29, 7},
    {37, 38, 8}, {52, 52, 8}, {58, 59, 8}, {39, 40, 9}, {76, 76, 9}, {30, 30, 10}, {31, 31, 11},
    {35, 35, 11}, {53, 53, 11}, {60, 60, 11}, {75, 75, 11}, {34, 34, 12}, {36, 36, 13}, {54, 54, 13},
    {42, 42, 14}, {44, 44, 15}, {46, 46, 16}, {57, 57, 16}, {61, 61, 16}, {47, 47, 17}, {48, 48, 18},
    {50, 50, 19}, {49, 49, 20}, {55, 55, 21},
};

template <std::size_t N>
constexpr std::array<SHORT, kLastTabledShape + 1> ShapeTable(const ShapeRun (&runs)[N], SHORT otherwise)
{
    std::array<SHORT, kLastTabledShape + 1> table{};
    table.fill(otherwise);
    for (const ShapeRun& run : runs)
        for (int shape = run.first; shape <= run.last; ++shape) table[static_cast<std::size_t>(shape)] = run.value;
    return table;
}

constexpr auto kGroupOfShape = ShapeTable(kGroupRuns, kGroupNoPlates);
constexpr auto kFamilyOfShape = ShapeTable(kFamilyRuns, kNoFamily);

SHORT LookUpShape(const std::array<SHORT, kLastTabledShape + 1>& table, SHORT shape, SHORT otherwise)
{
    if (shape < 0 || shape > kLastTabledShape) return otherwise;
    return table[static_cast<std::size_t>(shape)];
}

}  // namespace

SHORT SectionGroup(SHORT shape)
{
    return LookUpShape(kGroupOfShape, shape, kGroupNoPlates);
}

SHORT MapShapeToFamily(SHORT shape)
{
    return LookUpShape(kFamilyOfShape, shape, kNoFamily);
}

bool IsInternalFlangeFamily(SHORT family)
{
    return family == 11 || family == 14 || family == 15;
}

bool IsUnsupportedShape(SHORT shape)
{
    if (shape < 0 || shape > kLastRuledShape) return true;
    for (const ShapeRun& run : kUnsupportedRuns)
        if (shape >= run.first && shape <= run.last) return true;
    return false;
}

}  // namespace steelsect
