// The host's force calculator that EC5_HostData::QueryHostService reaches through the host
// application's chain: one per module, shared by every member check, replaced by the next walk
// and released at module unload. Several threads may ask for it.
#pragma once

#include "hostapi/host_application.h"
#include "platform/com/comptr.h"

namespace timberfw {

// The kept calculator with a reference of the caller's own; null when none is kept.
platform::ComPtr<HostForceCalculator> KeptHostCalculator();
// Keeps calculator, letting go of the one kept before.
void KeepHostCalculator(platform::ComPtr<HostForceCalculator> calculator);
void ReleaseHostCalculator();

}  // namespace timberfw
