#include "common/timberfw/ec5_notch_support.h"

#include <cmath>

#include "common/timberfw/ec5_host_data.h"

namespace timberfw {

EC5_NotchSupport GoverningNotchSupport(EC5_HostData& host)
{
    const double v0 = std::fabs(host.QueryHostService(0.0));
    const double v1 = std::fabs(host.QueryHostService(1.0));
    if (v1 < v0) return {0.0, v0};
    return {1.0, v1};
}

}  // namespace timberfw
