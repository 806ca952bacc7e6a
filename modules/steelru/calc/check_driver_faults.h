// The reason a point is not checkable, from what a step answered.
#pragma once

#include "modules/steelru/calc/design_strength.h"
#include "modules/steelru/calc/eccentric_input.h"
#include "modules/steelru/calc/ltb_input.h"
#include "modules/steelru/calc/stability_input.h"
#include "modules/steelru/calc/strength_input.h"

namespace steelru {

// codefw::kReasonNone when the step was done.
LONG DesignStrengthReason(DesignStrengthOutcome outcome);
LONG StrengthReason(StrengthFault fault);
LONG StabilityReason(StabilityFault fault);
LONG EccentricReason(EccentricFault fault);
LONG LtbReason(LtbFault fault);

}  // namespace steelru
