// The four deflection checks a timber results object answers the host: 0 and 1 the deflections
// about y and z (final or instantaneous, the larger ratio governing), 2 and 3 the displacements
// in x and y. A check is active when the definition asks for it; one whose limit L / n or ratio
// cannot be formed has no ratio and never passes.
#pragma once

#include <optional>
#include <string>

#include "platform/com/types.h"

namespace timberfw {

class EC5_Context;

inline constexpr LONG kHostDeflectionChecks = 4;

struct EC5_MemberDeflectionCheck {
    bool active = false;
    std::optional<double> ratio;  // none: active without a ratio that can be formed
    std::string caseText;         // the governing case; empty when inactive
};

// Check 0 to 3; none for another number.
std::optional<EC5_MemberDeflectionCheck> MemberDeflectionCheck(const EC5_Context& context, LONG check);

// Of check 0 to 3, the parts not checked beside a part that fails it (UncheckedPartText of each
// check it is made of, joined by "; "); empty where there are none, or for another number.
std::string MemberUncheckedPart(const EC5_Context& context, LONG check);

// 1 when every active check has a ratio that passes the deflection rule (at or below 1 and the
// ratio limit, by magnitude), else 0; 0 also for a run that stopped, whose checks were not made.
LONG MemberDeflectionStatus(const EC5_Context& context);

}  // namespace timberfw
