// Member stability: equivalent moment factors, interaction factors and the UFB ratios.
#pragma once

#include "modules/steelno/calc/ns_point.h"

namespace steelno {

// BetaMY, BetaMZ, BetaMLT, BetaMLT2 into the record.
void ComputeEquivalentMomentFactors(NsPoint& p);
// MuY, MuZ, KY, KZ into the record.
void ComputeInteractionFactors(NsPoint& p);
// The rows of the force case, UfbGoverning and UfbLtActive; answers the largest UFB.
double CheckMemberStability(NsPoint& p);

}  // namespace steelno
