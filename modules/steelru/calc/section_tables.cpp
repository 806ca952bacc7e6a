#include "modules/steelru/calc/section_tables.h"

#include <span>

#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

// A run of shape codes first..last that shares one class.
struct SectionTablesRun {
    int first;
    int last;
    int value;
};

// Group 5 (0, 41, 43, 45, 51, 56, 62, 64-67, 72-74) is the default and not listed.
constexpr SectionTablesRun kSectionTablesGroups[] = {
    {10, 15, 1}, {20, 25, 1}, {30, 30, 1},
    {16, 19, 2}, {77, 77, 2},
    {31, 31, 3}, {35, 35, 3}, {42, 42, 3}, {44, 44, 3}, {53, 53, 3}, {60, 60, 3}, {75, 75, 3}, {78, 80, 3},
    {87, 87, 3},
    {34, 34, 4}, {36, 36, 4}, {46, 46, 4}, {54, 54, 4}, {57, 57, 4}, {61, 61, 4},
    {1, 9, 6}, {68, 71, 6}, {81, 86, 6},
    {26, 29, 7}, {32, 33, 7}, {49, 49, 7},
    {37, 40, 8}, {50, 50, 8}, {52, 52, 8}, {58, 59, 8}, {63, 63, 8}, {76, 76, 8},
    {47, 48, 9},
    {55, 55, 10},
};

// Family -1 (41, 43, 45, 51, 56, 62, 64-67, 72-74) is the default and not listed.
constexpr SectionTablesRun kSectionTablesFamilies[] = {
    {0, 0, 0},
    {1, 4, 1},
    {5, 5, 2}, {7, 7, 2}, {71, 71, 2}, {84, 84, 2},
    {6, 6, 3}, {8, 9, 3}, {68, 70, 3}, {81, 83, 3}, {85, 86, 3},
    {10, 15, 4}, {20, 25, 4},
    {16, 19, 5}, {77, 77, 5},
    {32, 33, 6},
    {26, 29, 7},
    {37, 38, 8}, {52, 52, 8}, {58, 59, 8},
    {39, 40, 9}, {63, 63, 9}, {76, 76, 9},
    {30, 30, 10},
    {31, 31, 11}, {35, 35, 11}, {53, 53, 11}, {60, 60, 11}, {75, 75, 11}, {78, 80, 11}, {87, 87, 11},
    {34, 34, 12},
    {36, 36, 13}, {54, 54, 13},
    {42, 42, 14},
    {44, 44, 15},
    {46, 46, 16}, {57, 57, 16}, {61, 61, 16},
    {47, 47, 17},
    {48, 48, 18},
    {50, 50, 19},
    {49, 49, 20},
    {55, 55, 21},
};

int SectionTablesFind(std::span<const SectionTablesRun> runs, int shape, int fallback)
{
    const SectionTablesRun* run = FindShapeRun(runs, shape);
    return run != nullptr ? run->value : fallback;
}

constexpr double kSectionTablesMaxGap = 0.02;
constexpr int kFirstHostShape = 1;
constexpr int kLastHostShape = 103;

}  // namespace

int SectionGroup(int shape)
{
    return SectionTablesFind(kSectionTablesGroups, shape, kDefaultGroup);
}

int SectionFamily(int shape)
{
    return SectionTablesFind(kSectionTablesFamilies, shape, kUnsupportedFamily);
}

bool IsShapeChecked(int shape, double gap1, double gap2)
{
    // Outside the host's range of shapes no section is known.
    if (shape < kFirstHostShape || shape > kLastHostShape) return false;
    if (formulas::IsOneOf(shape, {43, 55, 62, 64, 65, 66, 67, 72, 73, 74})) return false;
    // A gap that is no number does not pass as a small one.
    if (formulas::IsOneOf(shape, {63, 68, 69, 70, 71, 84})) {
        return gap1 <= kSectionTablesMaxGap && gap2 <= kSectionTablesMaxGap;
    }
    return true;
}

}  // namespace steelru
