// The adjoining-members buckling data of one axis, as a definition record holds it for the
// adjoin service and the host's buckling tool: six items counted 1..6 by the host (item i is
// index i - 1), then the settings of the computation.
#pragma once

#include <array>
#include <vector>

#include "platform/com/types.h"

namespace codefw {

inline constexpr int kBuckItemCount = 6;

struct BuckSettings {
    LONG mode1 = 2;
    LONG mode2 = 2;
    double factor1 = 1.0;
    double factor2 = 1.0;
    double factor3 = 0.5;
    double factor4 = 0.5;
    LONG option = 1;

    bool operator==(const BuckSettings&) const = default;
};

// Three switches of an axis that some modules keep beside their block (1 after clearing); they
// travel to and from the host's buckling data after the settings, not in the definition stream.
inline constexpr int kAxisOptionCount = 3;
using AxisOptions = std::array<LONG, kAxisOptionCount>;
inline constexpr AxisOptions kClearedAxisOptions{1, 1, 1};

struct BuckAxisBlock {
    std::array<LONG, kBuckItemCount> itemHasValues{0, 0, 0, 0, 0, 0};
    std::array<SHORT, kBuckItemCount> itemKindA{1, 1, 1, 1, 1, 1};
    std::array<SHORT, kBuckItemCount> itemKindB{2, 2, 2, 2, 2, 2};
    std::array<std::vector<LONG>, kBuckItemCount> itemList{};
    std::array<double, kBuckItemCount> itemValue1{0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    std::array<double, kBuckItemCount> itemValue2{0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    BuckSettings settings;

    bool operator==(const BuckAxisBlock&) const = default;
};

}  // namespace codefw
