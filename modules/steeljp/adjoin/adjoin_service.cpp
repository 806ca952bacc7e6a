#include "modules/steeljp/adjoin/adjoin_service.h"

#include "modules/steeljp/adjoin/adjoin_constants.h"

namespace steeljp {

ADJOIN_Service::ADJOIN_Service() = default;
ADJOIN_Service::~ADJOIN_Service() = default;

double ADJOIN_Service::ComputeBucklingFactor() const
{
    if (const AdjoinData* data = GetAdjoinData()) return GeometricBucklingFactor(*data);
    return ChartBucklingFactor();
}

double ADJOIN_Service::EndRestraintFactor(SHORT code) const
{
    switch (code) {
    case kFarEndFree: return 0.0;
    case kFarEndPinned: return 3.0;
    case kFarEndFixed: return 4.0;
    case kFarEndBySway: return input.sway != 0 ? 6.0 : 2.0;
    default: return 1.0;
    }
}

std::unique_ptr<codefw::AdjoinComputation> CreateAdjoinService()
{
    return std::make_unique<ADJOIN_Service>();
}

}  // namespace steeljp
