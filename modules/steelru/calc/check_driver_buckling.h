// Flexural buckling of the point: the length factors and switches of both axes, and the
// slendernesses and buckling factors phi.
#pragma once

#include "modules/steelru/calc/code_result.h"
#include "modules/steelru/calc/input_point.h"

namespace steelru {

struct LengthFactors {
    double y = 1.0;
    double z = 1.0;
};

// The host's factor, or the definition's where the host has none (below -1e-6); an axis whose
// factor is within 1e-6 of 0, whose end second moment is below 1e-12 or whose buckling type is
// 13 is not checked: its switch goes to 0 and its factor to 1.0.
LengthFactors BucklingSwitches(const PointInput& in, CODE_Result& result);

// kReasonBucklingLength where an axis asked for buckling (not type 13, a factor other than
// exactly 0, which means no buckling about it) has a factor below 1e-6 in magnitude or a buckling
// length at or below 1e-12: such an axis would be dropped without a word. kReasonNone otherwise.
LONG BucklingLengthReason(const PointInput& in);

// LambdaY/Z always; in compression with an axis checked also LambdaBarY/Z, PhiY/Z, PhiAux and
// PhiMin. Slenderness is |l mu| / i with the host's lengths and factors.
void BucklingFactorPhi(const PointInput& in, double ryOverE, CODE_Result& result);

}  // namespace steelru
