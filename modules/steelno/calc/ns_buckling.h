// Flexural and lateral-torsional buckling of a point.
#pragma once

#include "modules/steelno/calc/ns_point.h"

namespace steelno {

struct BucklingCurves {
    double curveY = 0.0;  // 1 a, 2 b, 3 c, 4 d
    double curveZ = 0.0;
    double alphaY = 0.0;
    double alphaZ = 0.0;
};

// Flexural buckling about both axes; ends with ComputeInteractionFactors and the buckling
// resistances.
void CheckFlexuralBuckling(NsPoint& p);
SHORT SelectBucklingCurves(NsPoint& p, BucklingCurves& out);
// The compressed flange, the lateral-buckling length and the load level.
void SetupLateralBuckling(NsPoint& p);
// The lateral-buckling length factor k of the compressed flange (the upper one's when it is
// compressed, else the lower one's): the host's factor of its segment, else the definition's.
double CompressedFlangeFactor(const NsPoint& p);
// C1 and C2 into the record.
void ComputeMomentFactorC1(NsPoint& p);
void CheckLateralTorsionalBuckling(NsPoint& p);

}  // namespace steelno
