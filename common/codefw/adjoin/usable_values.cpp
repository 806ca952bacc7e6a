#include "common/codefw/adjoin/usable_values.h"

#include <algorithm>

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

bool UsableMembers(const std::vector<AdjoinChain>& members)
{
    return std::ranges::all_of(members, [](const AdjoinChain& chain) {
        return std::ranges::all_of(chain, UsableElement);
    });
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
    return member && UsableMembers(data.startMembers) && UsableMembers(data.endMembers);
}

bool UsableAdjoinBlock(const BuckAxisBlock& block, double memberLength, double stiffness)
{
    if (!IsPositiveQuantity(memberLength) || !IsPositiveQuantity(stiffness)) return false;
    return std::ranges::all_of(block.itemValue1, UsableItemValue) &&
           std::ranges::all_of(block.itemValue2, UsableItemValue);
}

}  // namespace codefw
