// Chart path: the end stiffness ratios from the beams and columns the user entered in the six
// items of the block. Items 0 and 1 are the beams at the first end and item 2 the column
// beyond it; items 3, 4 and 5 the same at the second end.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "common/codefw/adjoin/adjoin_constants.h"
#include "common/codefw/adjoin/adjoin_service.h"

namespace codefw {
namespace {

constexpr std::size_t kColumnItemA = 2;
constexpr std::size_t kColumnItemB = 5;

// Whether the type is one of the listed ones.
bool Lists(std::span<const SHORT> types, SHORT type)
{
    return std::ranges::find(types, type) != types.end();
}

bool IsColumnItem(std::size_t i)
{
    return i == kColumnItemA || i == kColumnItemB;
}

// A quotient of stiffnesses whose terms count only above the stiffness tolerance.
double StiffnessOf(double secondMoment, double length)
{
    if (secondMoment > kStiffnessTolerance && length > kStiffnessTolerance)
        return secondMoment / length;
    return 0.0;
}

// Beam stiffness over column stiffness; with no column stiffness the end reads as fixed when
// a beam restrains it and as pinned when nothing does.
double EndRatioOf(double beams, double columns, double fixedRatio)
{
    if (columns > kComparisonTolerance) return beams / columns;
    return beams > 0.0 ? fixedRatio : kPinnedRatio;
}

}  // namespace

double ADJOIN_Service::ChartBucklingFactor() const
{
    // Far-end factor of each item by its far-end code.
    auto farEndFactor = [this](std::size_t i) {
        switch (block.itemKindB[i]) {
        case 2: return EndRestraintFactor(kFarEndFixed);
        case 1: return EndRestraintFactor(kFarEndPinned);
        case 3: return EndRestraintFactor(kFarEndBySway);
        default: return 1.0;
        }
    };

    // The member's own stiffness about the axis.
    const double kc = StiffnessOf(input.axis == 0 ? stiffnessY : stiffnessZ, memberLength);

    // Stiffness of each item, beams by their far end, columns by the column factor.
    std::array<double, codefw::kBuckItemCount> s{};
    for (std::size_t i = 0; i < codefw::kBuckItemCount; ++i)
        s[i] = StiffnessOf(block.itemValue2[i], block.itemValue1[i]) *
               (IsColumnItem(i) ? Formulas().columnFactor : farEndFactor(i));

    // The ratios of the first and the second end.
    const double fixedRatio = Formulas().fixedRatio;
    const double rA = EndRatioOf(s[0] + s[1], kc + s[kColumnItemA], fixedRatio);
    double rB = EndRatioOf(s[3] + s[4], kc + s[kColumnItemB], fixedRatio);

    // The chart by the frame and the condition of the second end, by the module's types.
    const bool pinned = Lists(Types().pinnedFarEnd, input.bucklingType);
    const bool fixed = Lists(Types().fixedFarEnd, input.bucklingType);
    if (input.sway == 0) {
        if (pinned) rB = kPinnedRatio;
        if (fixed) rB = fixedRatio;
        return ChartBraced(rB, rA);
    }
    if (pinned) return ChartSwayPinned(kPinnedRatio, rA);
    if (fixed) return ChartSwayFixed(kPinnedRatio, rA);
    return ChartSwayGeneral(rB, rA);
}

}  // namespace codefw
