/*
 * Makes the computation whose factor is 1.0 whatever it holds.
 */
#include "common/codefw/adjoin_host_computed.h"

namespace codefw {

std::unique_ptr<AdjoinComputation> CreateHostComputedFactor()
{
    return std::make_unique<HostComputedFactor>();
}

}  // namespace codefw
