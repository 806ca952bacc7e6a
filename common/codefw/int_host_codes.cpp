#include "common/codefw/int_host_codes.h"

#include <array>

namespace codefw {

namespace {

// Runs of host indexes and the shape code of the first index of each; the run counts up.
struct ShapeRun {
    LONG first;
    LONG last;
    SHORT firstCode;
};

constexpr ShapeRun kShapeRuns[] = {
    {1, 42, 1},    {43, 50, 44}, {51, 51, 55}, {52, 54, 52}, {55, 55, 0},
    {56, 56, 56},  {57, 59, 58}, {60, 60, 57}, {61, 61, 43}, {62, 103, 61},
};

constexpr int kFirstPropertyId = 2;
// Host codes of module property ids 2..35.
constexpr std::array<LONG, 34> kPropertyCodes = {
    1,  2,  3,  4,  8,  5,  6,  7,  9,  10, 11, 12, 13, 14, 18, 19, 16,  // ids 2 to 18
    17, 20, 21, 22, 23, 24, 25, 26, 27, 36, 37, 38, 39, 32, 33, 34, 35,  // ids 19 to 35
};

constexpr int kFirstMaterialItem = 1;
constexpr std::array<MaterialQuery, 14> kMaterialQueries = {{
    {false, 2}, {false, 11}, {false, 4}, {false, 7}, {false, 3}, {false, 9}, {true, 1},
    {true, 3}, {false, 15}, {false, 16}, {false, 5}, {false, 19}, {false, 17}, {false, 18},
}};

}  // namespace

SHORT ShapeCodeOfHostIndex(LONG index)
{
    for (const ShapeRun& run : kShapeRuns)
        if (index >= run.first && index <= run.last) return static_cast<SHORT>(run.firstCode + (index - run.first));
    return kNoShapeCode;
}

LONG HostPropertyCode(int id)
{
    const int at = id - kFirstPropertyId;
    if (at < 0 || at >= static_cast<int>(kPropertyCodes.size())) return 0;
    return kPropertyCodes[static_cast<std::size_t>(at)];
}

std::optional<MaterialQuery> MaterialQueryOf(int item)
{
    const int at = item - kFirstMaterialItem;
    if (at < 0 || at >= static_cast<int>(kMaterialQueries.size())) return std::nullopt;
    return kMaterialQueries[static_cast<std::size_t>(at)];
}

}  // namespace codefw
