#include "common/codefw/adjoin/adjoin_service.h"

namespace codefw {

ADJOIN_Service::ADJOIN_Service(const AdjoiningTypes& types, const AdjoinFormulas& formulas)
    : types_(types), formulas_(formulas)
{
}

ADJOIN_Service::~ADJOIN_Service() = default;

double ADJOIN_Service::ComputeBucklingFactor() const
{
    if (const AdjoinData* data = GetAdjoinData()) return GeometricBucklingFactor(*data);
    return RatioPathFactor();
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
