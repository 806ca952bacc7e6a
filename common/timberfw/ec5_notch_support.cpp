#include "common/timberfw/ec5_notch_support.h"

#include <cmath>

#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timberfw/ec5_host_data.h"

namespace timberfw {

EC5_NotchSupport GoverningNotchSupport(EC5_HostData& host)
{
    const double v0 = host.QueryHostService(0.0);
    const timbercommon::NotchSupportEnd end = timbercommon::GoverningSupportEnd(v0, host.QueryHostService(1.0));
    return {end.End, end.Shear};
}

EC5_NotchShear NotchShearCheck(std::optional<double> kv, double v, double b, double he, double fvd)
{
    EC5_NotchShear r;
    r.Kv = kv.value_or(0.0);
    const std::optional<double> tau = timbercommon::RemainingDepthShearStress(v, b, he);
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
