/*
 * Carries point positions between the host's configuration and a vector, stopping at the first
 * failed call. Points already added by then stay, and the host numbers its points from 1.
 */
#include "common/modulecore/calc_config_exchange.h"

namespace modulecore {

bool GetConfigPoints(HostCalcConfig* config, LONG count, std::vector<double>& positions)
{
    positions.clear();
    for (LONG i = 1; i <= count; ++i) {
        double position = 0.0;
        if (FAILED(config->GetPoint(i, &position))) return false;
        positions.push_back(position);
    }
    return true;
}

bool AppendConfigPoints(const std::vector<double>& positions, HostCalcConfig* config)
{
    for (double position : positions)
        if (FAILED(config->AppendPoint(position))) return false;
    return true;
}

}  // namespace modulecore
