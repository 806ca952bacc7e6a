#include "common/timbercommon/kmod_table.h"

#include <algorithm>

namespace timbercommon {

namespace {

constexpr int kServiceClassCount = 3;
constexpr int kLoadDurationClassCount = 5;

// Columns: permanent, long-term, medium-term, short-term, instantaneous.
constexpr double kKmod[kServiceClassCount][kLoadDurationClassCount] = {
    {0.6, 0.7, 0.8, 0.9, 1.1},
    {0.6, 0.7, 0.8, 0.9, 1.1},
    {0.5, 0.55, 0.65, 0.7, 0.9},
};

}  // namespace

double KmodOf(int serviceClass, int loadDurationClass)
{
    const int row = std::clamp(serviceClass, 1, kServiceClassCount) - 1;
    const int column = std::clamp(loadDurationClass, 1, kLoadDurationClassCount) - 1;
    return kKmod[row][column];
}

}  // namespace timbercommon
