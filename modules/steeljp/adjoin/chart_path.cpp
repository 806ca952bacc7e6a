// Chart path: the end stiffness ratios from the beams and columns the user entered in the six
// items of the block. Items 0 and 1 are the beams at the first end and item 2 the column
// beyond it; items 3, 4 and 5 the same at the second end.
#include <array>
#include <cstddef>

#include "modules/steeljp/adjoin/adjoin_constants.h"
#include "modules/steeljp/adjoin/adjoin_service.h"

namespace steeljp {
namespace {

constexpr std::size_t kColumnItemA = 2;
constexpr std::size_t kColumnItemB = 5;

// Buckling types whose second end is pinned or fixed; the other types leave it to the items.
bool SecondEndPinned(SHORT type)
{
    return type == 5 || type == 7;
}
bool SecondEndFixed(SHORT type)
{
    return type == 6 || type == 8;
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
double EndRatioOf(double beams, double columns)
{
    if (columns > kComparisonTolerance) return beams / columns;
    return beams > 0.0 ? kFixedRatio : kPinnedRatio;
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

    // Stiffness of each item, beams by their far end, columns as 4EI/L.
    std::array<double, codefw::kBuckItemCount> s{};
    for (std::size_t i = 0; i < codefw::kBuckItemCount; ++i)
        s[i] = StiffnessOf(block.itemValue2[i], block.itemValue1[i]) *
               (IsColumnItem(i) ? kColumnFactor : farEndFactor(i));

    // The ratios of the first and the second end.
    const double rA = EndRatioOf(s[0] + s[1], kc + s[kColumnItemA]);
    double rB = EndRatioOf(s[3] + s[4], kc + s[kColumnItemB]);

    // The chart by the frame and the condition of the second end.
    const SHORT type = input.bucklingType;
    if (input.sway == 0) {
        if (SecondEndPinned(type)) rB = kPinnedRatio;
        if (SecondEndFixed(type)) rB = kFixedRatio;
        return ChartBraced(rB, rA);
    }
    if (SecondEndPinned(type)) return ChartSwayPinned(kPinnedRatio, rA);
    if (SecondEndFixed(type)) return ChartSwayFixed(kPinnedRatio, rA);
    return ChartSwayGeneral(rB, rA);
}

}  // namespace steeljp
