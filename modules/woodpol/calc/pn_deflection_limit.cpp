/*
 * Forms the allowed deflection or names the first fault that prevents it, and maps each fault to
 * its message.
 */
#include "modules/woodpol/calc/pn_deflection_limit.h"

#include "common/modulecore/physical_range.h"
#include "modules/woodpol/calc/pn_reasons.h"

namespace woodpol {

using modulecore::IsPositiveQuantity;

PnAllowedDeflection AllowedDeflection(double memberLength, double divisor)
{
    // Tested before the division, and reported first when the length is bad too.
    if (!IsPositiveQuantity(divisor)) return {0.0, PnLimitFault::Divisor};
    if (!IsPositiveQuantity(memberLength)) return {0.0, PnLimitFault::MemberLength};
    const double allowed = memberLength / divisor;
    // Two valid operands can still give too small a quotient: 0.001 / 1e10 is 1e-13.
    if (!IsPositiveQuantity(allowed)) return {0.0, PnLimitFault::Allowed};
    return {allowed, PnLimitFault::None};
}

LONG LimitFaultReason(PnLimitFault fault)
{
    switch (fault) {
    case PnLimitFault::Divisor: return kReasonInvalidDeflectionLimit;
    case PnLimitFault::MemberLength: return kReasonDeflectionMemberLength;
    case PnLimitFault::Allowed: return kReasonDeflectionAllowedTiny;
    case PnLimitFault::None: break;
    }
    return 0;
}

}  // namespace woodpol
