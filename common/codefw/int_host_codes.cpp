#include "common/codefw/int_host_codes.h"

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

}  // namespace

SHORT ShapeCodeOfHostIndex(LONG index)
{
    for (const ShapeRun& run : kShapeRuns)
        if (index >= run.first && index <= run.last) return static_cast<SHORT>(run.firstCode + (index - run.first));
    return kNoShapeCode;
}

}  // namespace codefw
