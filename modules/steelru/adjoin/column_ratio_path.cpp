// The ratio path: the column's own stiffness and the six items of the block. The first end
// (items 1 to 3) is evaluated with end marker 1; the second (items 4 to 6) with marker 0, unless
// the type pins (p = 0) or fixes (p = 50) the column's far end.
#include <algorithm>
#include <span>
#include <cstddef>

#include "common/codefw/adjoin/adjoin_constants.h"
#include "modules/steelru/adjoin/column_formulas.h"
#include "modules/steelru/adjoin/column_service.h"

namespace steelru {
namespace {

// The axis options in the order the host keeps them.
constexpr std::size_t kOptionFrameKind = 0;
constexpr std::size_t kOptionSpans = 1;
constexpr std::size_t kOptionEndCode = 2;
// Frame kind whose adjoining members are not taken as one frame.
constexpr LONG kFrameKindSeparate = 2;
// End codes of the block and the end count e they give; others give e = 0.
struct EndCodeRow {
    LONG code;
    int endCode;
};
constexpr EndCodeRow kEndCodes[] = {{2, 1}, {3, 2}};
// The block type that takes both ends from the items.
constexpr SHORT kBothEndsFromItems = 10;

// A quotient of stiffnesses whose terms count only above the stiffness tolerance.
double ItemStiffness(double secondMoment, double length)
{
    if (secondMoment > codefw::kStiffnessTolerance && length > codefw::kStiffnessTolerance)
        return secondMoment / length;
    return 0.0;
}

int EndCodeOf(LONG code)
{
    for (const EndCodeRow& row : kEndCodes)
        if (row.code == code) return row.endCode;
    return 0;
}

bool Lists(std::span<const SHORT> types, SHORT type)
{
    return std::ranges::find(types, type) != types.end();
}

}  // namespace

codefw::WalkSwitches ColumnAdjoinService::RatioPathSwitches() const
{
    codefw::WalkSwitches s;
    s.frame = axisOptions[kOptionFrameKind] != kFrameKindSeparate;
    s.spans = static_cast<double>(axisOptions[kOptionSpans]);
    s.endCode = EndCodeOf(axisOptions[kOptionEndCode]);
    s.supportedEnd = input.bucklingType != kBothEndsFromItems;
    return s;
}

double ColumnAdjoinService::RatioPathFactor() const
{
    codefw::WalkSwitches s = RatioPathSwitches();
    const double c = ItemStiffness(input.axis == 1 ? stiffnessZ : stiffnessY, memberLength);
    // Item i's stiffness: its second moment (value 2) over its length (value 1).
    auto item = [this](std::size_t i) { return ItemStiffness(block.itemValue2[i], block.itemValue1[i]); };

    s.endMarker = 1;
    const double n = steelru::EndStiffnessRatio(false, item(0) + item(1), c + item(2), s, Sway());
    if (Lists(Types().pinnedFarEnd, input.bucklingType))
        return ColumnEffectiveLengthFactor(n, 0.0, kSupportTypePinned, Sway(), s.supportedEnd);
    if (Lists(Types().fixedFarEnd, input.bucklingType))
        return ColumnEffectiveLengthFactor(n, kFixedEndRatio, kSupportTypeFixed, Sway(), s.supportedEnd);
    s.endMarker = 0;
    const double p = steelru::EndStiffnessRatio(false, item(3) + item(4), c + item(5), s, Sway());
    return ColumnEffectiveLengthFactor(n, p, 0, Sway(), s.supportedEnd);
}

}  // namespace steelru
