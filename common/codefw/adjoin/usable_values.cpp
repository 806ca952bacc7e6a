#include "common/codefw/adjoin/usable_values.h"

#include <algorithm>
#include <cmath>

#include "common/codefw/adjoin/adjoin_constants.h"
#include "common/modulecore/physical_range.h"

namespace codefw {
namespace {

using modulecore::IsPhysicalMagnitude;
using modulecore::IsPositiveQuantity;

bool IsReleaseCode(int code)
{
    return code == 0 || code == 1;
}

bool UsableElement(const AdjoinElement& e)
{
    return IsPositiveQuantity(e.modulus) && IsPositiveQuantity(e.inertia) && IsPhysicalMagnitude(e.x) &&
           IsPhysicalMagnitude(e.y) && IsReleaseCode(e.startRelease) && IsReleaseCode(e.endRelease);
}

// An element shorter than this share of the member's length has its far point on the point it
// starts from: real members of a frame that size are never a billionth of its length long, while
// rounding of its coordinates stays far below it. The walk could take neither a direction nor a
// stiffness from such an element: it would drop out, and the end would lose that member.
constexpr double kShortestElementShare = 1e-9;

double ShortestElement(const AdjoinData& data)
{
    const double memberLength = std::hypot(data.endX - data.startX, data.endY - data.startY);
    return std::max(kComparisonTolerance, kShortestElementShare * memberLength);
}

// Each element from the node outwards, each from the far point of the one before.
bool UsableChain(const AdjoinChain& chain, double nodeX, double nodeY, double shortest)
{
    double x = nodeX;
    double y = nodeY;
    for (const AdjoinElement& e : chain) {
        if (!UsableElement(e) || !(std::hypot(e.x - x, e.y - y) > shortest)) return false;
        x = e.x;
        y = e.y;
    }
    return true;
}

bool UsableMembers(const std::vector<AdjoinChain>& members, double nodeX, double nodeY, double shortest)
{
    return std::ranges::all_of(members,
                               [&](const AdjoinChain& chain) { return UsableChain(chain, nodeX, nodeY, shortest); });
}

// An item value of 0 leaves the item out; a tiny positive one counts as nothing in the ratio.
bool UsableItemValue(double value)
{
    return value == 0.0 || (value > 0.0 && IsPhysicalMagnitude(value));
}

}  // namespace

bool UsableAdjoinModel(const AdjoinData& data)
{
    const bool member = IsPositiveQuantity(data.modulus) && IsPositiveQuantity(data.stiffness) &&
                        IsPhysicalMagnitude(data.startX) && IsPhysicalMagnitude(data.startY) &&
                        IsPhysicalMagnitude(data.endX) && IsPhysicalMagnitude(data.endY) &&
                        IsReleaseCode(data.startRelease) && IsReleaseCode(data.endRelease);
    if (!member) return false;
    const double shortest = ShortestElement(data);
    return UsableMembers(data.startMembers, data.startX, data.startY, shortest) &&
           UsableMembers(data.endMembers, data.endX, data.endY, shortest);
}

bool UsableAdjoinBlock(const BuckAxisBlock& block, double memberLength, double stiffness)
{
    if (!IsPositiveQuantity(memberLength) || !IsPositiveQuantity(stiffness)) return false;
    return std::ranges::all_of(block.itemValue1, UsableItemValue) &&
           std::ranges::all_of(block.itemValue2, UsableItemValue);
}

}  // namespace codefw
