/*
 * Checks the attached model or the entered block, then hands over to the geometric or the ratio
 * path.
 */
#include "common/codefw/adjoin/adjoin_service.h"

#include <limits>

#include "common/codefw/adjoin/usable_values.h"

namespace codefw {

ADJOIN_Service::ADJOIN_Service(const AdjoiningTypes& types, const AdjoinFormulas& formulas)
    : types_(types), formulas_(formulas)
{
}

ADJOIN_Service::~ADJOIN_Service() = default;

double ADJOIN_Service::ComputeBucklingFactor() const
{
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    // An attached model with unusable values gives NaN; the block is not tried instead.
    if (const AdjoinData* data = GetAdjoinData())
        return UsableAdjoinModel(*data) ? GeometricBucklingFactor(*data) : kNone;
    // Must match the choice in ChartBucklingFactor, so that the stiffness checked is the one used.
    const double stiffness = input.axis == 0 ? stiffnessY : stiffnessZ;
    return UsableAdjoinBlock(block, memberLength, stiffness) ? RatioPathFactor() : kNone;
}

double ADJOIN_Service::RatioPathFactor() const
{
    return ChartBucklingFactor();
}

double ADJOIN_Service::EndRestraintFactor(SHORT code) const
{
    return RestraintFactor(formulas_, code, input.sway != 0);
}

}  // namespace codefw
