#include "modules/woodpol/calc/pn_reasons.h"

namespace woodpol {
namespace {

struct PnFaultReason {
    PnFault fault;
    LONG reason;
};
constexpr PnFaultReason kPnFaultReasons[] = {
    {PnFault::kPartialFactor, kReasonInvalidPartialFactor}, {PnFault::kMaterialValue, kReasonInvalidMaterial},
    {PnFault::kSectionValue, kReasonInvalidSection},        {PnFault::kLateralType, kReasonInvalidLateralType},
    {PnFault::kLoadLevel, kReasonInvalidLoadLevel},         {PnFault::kMemberLength, kReasonNoMemberLength},
    {PnFault::kUnsupportedShape, kReasonShapeWithoutRule}, {PnFault::kLength, kReasonInvalidLength},
    {PnFault::kUpperEdgeFactor, kReasonUpperEdgeFactor},   {PnFault::kLowerEdgeFactor, kReasonLowerEdgeFactor},
    {PnFault::kUpperEdgeLength, kReasonUpperEdgeLength},   {PnFault::kLowerEdgeLength, kReasonLowerEdgeLength},
};

struct PnFireReason {
    PN_FireInvalid invalid;
    LONG reason;
};
constexpr PnFireReason kPnFireReasons[] = {
    {PN_FireInvalid::kDuration, kReasonInvalidFireDuration},
    {PN_FireInvalid::kCharringRate, kReasonInvalidCharringRate},
    {PN_FireInvalid::kWidthDepth, kReasonFireWidthDepth},
    {PN_FireInvalid::kSection, kReasonInvalidSection},
    {PN_FireInvalid::kNoStrength, kReasonNoFireStrength},
};

}  // namespace

LONG ReasonOfFault(PnFault fault)
{
    for (const PnFaultReason& row : kPnFaultReasons)
        if (row.fault == fault) return row.reason;
    return 0;
}

LONG ReasonOfFireInvalid(PN_FireInvalid invalid)
{
    for (const PnFireReason& row : kPnFireReasons)
        if (row.invalid == invalid) return row.reason;
    return 0;
}

}  // namespace woodpol
