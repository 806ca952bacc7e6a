#include "common/codefw/calc/buckling_axes.h"

#include <cmath>
#include <optional>

#include "common/codefw/calc/buckling_left_out.h"
#include "hostapi/refhost/limit_slenderness_rule.h"

namespace codefw {

double PointBucklingFactor(double host, double definition)
{
    return std::fabs(TakenBucklingFactor(host, definition));
}

bool IsMadeUpBucklingFactor(double factor, SHORT buckType, SHORT noBucklingType)
{
    return BucklingLeftOut(factor, buckType, noBucklingType) == LeftOut::No && std::fabs(factor) < kFactorZero;
}

SHORT SwitchBucklingAxis(double& factor, double flaggedInertia, bool noBucklingType)
{
    const bool off = std::fabs(factor) < kFactorZero || std::fabs(flaggedInertia) < kInertiaZero || noBucklingType;
    if (off) factor = 1.0;
    return off ? 0 : 1;
}

bool LimitSlendernessReached(double N, double limit, AxisSlenderness y, AxisSlenderness z)
{
    if (!(N > kLimitCompression)) return false;
    const std::optional<double> magnitude = hostapi::CaseLimitSlenderness(limit);
    return (y.active == 1 && hostapi::ReachesLimitSlenderness(y.lambda, magnitude)) ||
           (z.active == 1 && hostapi::ReachesLimitSlenderness(z.lambda, magnitude));
}

}  // namespace codefw
