// The warping and torsion constants of a section by its family, shared by the NS, the BS and the
// SNiP checks.
#pragma once

#include "common/steelsect/section_data.h"
#include "platform/com/types.h"

namespace steelsect {

// The torsion constant of the box families 11 and 15: the thin-walled formula always (NS), or
// the host's where it gives one of at least kHostTorsionGiven in magnitude (BS, SNiP).
enum class BoxTorsion { Formula, HostWhenGiven };
inline constexpr double kHostTorsionGiven = 1e-6;

struct TorsionConstants {
    double Iw = 0.0;  // warping constant, m^6
    double It = 0.0;  // St Venant torsion constant, m^4
};

// A zero divisor in a formula makes that constant 0.
TorsionConstants SectionTorsionConstants(SHORT family, const SectionData& s, BoxTorsion boxes);

}  // namespace steelsect
