/*
 * Merges consecutive elements of like stiffness into runs and reduces these to one length-weighted
 * mean. Add compares an element with the latest run only, so a stiffness that returns later opens
 * another run. Mean passes WeightedMean the last used index.
 */
#include "common/codefw/adjoin/stiffness_groups.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace codefw {
namespace {

// Relative difference in percent below the comparison tolerance; two stiffnesses that cancel
// are equal only when both are null.
bool SameStiffness(double g, double s)
{
    const double sum = g + s;
    if (std::fabs(sum) <= kComparisonTolerance) return std::fabs(g - s) <= kComparisonTolerance;
    return std::fabs((g - s) / sum) * 100.0 < kComparisonTolerance;
}

}  // namespace

bool StiffnessGroups::Add(double stiffness, double length)
{
    if (count_ > 0 && SameStiffness(stiffness_[count_ - 1], stiffness)) {
        // The run keeps its first element's stiffness as the reference.
        length_[count_ - 1] += length;
        return true;
    }
    // Tested after the merge, so full groups still accept a matching element.
    if (count_ == kMaxStiffnessGroups) return false;
    stiffness_[count_] = stiffness;
    length_[count_] = length;
    ++count_;
    return true;
}

WeightedMeanResult StiffnessGroups::Mean() const
{
    return ADJOIN_Service::WeightedMean(length_, stiffness_, count_ - 1);
}

WeightedMeanResult ADJOIN_Service::WeightedMean(std::span<const double> lengths,
                                                std::span<const double> values, int last)
{
    WeightedMeanResult result;
    double weighted = 0.0;
    const std::size_t entries = std::min(lengths.size(), values.size());
    // Compared as int: without runs last is -1, which as std::size_t would admit every entry.
    for (std::size_t i = 0; i < entries && static_cast<int>(i) <= last; ++i) {
        result.total += lengths[i];
        weighted += lengths[i] * values[i];
    }
    // Lengths 2 and 3 with values 10 and 20 give 80 / 5 = 16.
    if (result.total > kComparisonTolerance) result.mean = weighted / result.total;
    return result;
}

}  // namespace codefw
