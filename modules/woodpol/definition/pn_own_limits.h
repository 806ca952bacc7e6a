// woodpol's deflection checks that the host's axis and flange slots do not reach (they reach the
// displacements x and y and the final deflections in y and z): the final resultant and the
// instantaneous deflections in y and z, each a switch and the divisor n of its limit L / n. Its
// deflection-limits dialog edits them, and its definition object answers them by name
// (IDeflectionLimits).
#pragma once

#include <span>

#include "common/codefw/definition_hooks.h"
#include "modules/woodpol/definition/pn_memb_def.h"

namespace woodpol {

struct PnOwnLimit {
    const char* name;
    LONG MembDefRecord::*on;
    double MembDefRecord::*limit;
};

inline constexpr PnOwnLimit kPnOwnLimits[] = {
    {"finalYZ", &MembDefRecord::DeflYZOn, &MembDefRecord::DeflYZLimit},
    {"instantY", &MembDefRecord::DeflInstYOn, &MembDefRecord::DeflInstYLimit},
    {"instantZ", &MembDefRecord::DeflInstZOn, &MembDefRecord::DeflInstZLimit},
};

// The same checks as the framework's definition object reaches them in a record.
std::span<const codefw::OwnDeflectionLimit> PnOwnDeflectionLimits();

}  // namespace woodpol
