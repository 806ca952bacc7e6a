#include "common/timberfw/ec5_notch_support.h"

#include <cmath>

#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timberfw/ec5_host_data.h"

namespace timberfw {

EC5_NotchSupport GoverningNotchSupport(EC5_HostData& host)
{
    const double v0 = std::fabs(host.QueryHostService(0.0));
    const double v1 = std::fabs(host.QueryHostService(1.0));
    if (v1 < v0) return {0.0, v0};
    return {1.0, v1};
}

EC5_NotchShear NotchShearCheck(std::optional<double> kv, double v, double b, double he, double fvd)
{
    EC5_NotchShear r;
    r.Kv = kv.value_or(0.0);
    const std::optional<double> tau = timbercommon::DetailQuotient(1.5 * v, b * he);
    if (!tau) {
        r.NotCheckable = EC5_DetailReason::kZeroArea;
        return r;
    }
    r.Tau = *tau;
    if (!kv && r.Tau != 0.0) {
        r.NotCheckable = EC5_DetailReason::kZeroDepth;
        return r;
    }
    const std::optional<double> ratio = timbercommon::DetailQuotient(r.Tau, r.Kv * fvd);
    if (!ratio) r.NotCheckable = EC5_DetailReason::kNoCapacity;
    else r.Ratio = *ratio;
    return r;
}

}  // namespace timberfw
