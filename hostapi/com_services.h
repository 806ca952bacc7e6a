// The registry key under HKEY_LOCAL_MACHINE where every code module leaves its discovery entry:
// one subkey per module, named by its group, with "Code Name", "Group ID", "GUID" and
// "GUID Type".
#pragma once

namespace hostapi {

inline constexpr const char* kComServicesKey = "SOFTWARE\\Kelvast\\COM Services";

}  // namespace hostapi
