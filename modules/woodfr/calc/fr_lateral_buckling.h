// Lateral buckling of a beam bent about y as woodfr checks it: the effective length from the
// restraint of the compressed edge, the beam and load types and the load position; the torsion
// constant of rectangles and twin sections; Mcrit without the (1 - Iz/Iy) term; kcrit.
#pragma once

#include <optional>

#include "common/timberfw/ec5_calc_engine.h"
#include "platform/com/types.h"

namespace woodfr {

// The compressed edge's restraint and the member's beam type, load type and load position.
struct FrLateralLength {
    double memberLength = 0.0;  // L, m
    SHORT restraint = 0;        // 0: 2 L, 1: L, 2: 0.5 L, 3: coefficient L, 5: the host's segment
    double coefficient = 0.0;   // the edge's coefficient (restraint 3)
    double segment = 0.0;       // (end - start) mu of the host's segment, mu < 0 counting as 1 (restraint 5)
    SHORT beamType = 0;         // LaterBuck: 0 simply supported, 2 cantilever
    SHORT loadType = 0;         // LoadY: 0 constant moment, 1 distributed load, 2 concentrated force
    SHORT loadLevel = 0;        // LoadLevel: 0 on the upper edge, 2 on the lower edge
    bool upperCompressed = true;
    double depth = 0.0;  // h of the end section, m
};

// l_ef, or none for a restraint outside 0 to 5 (4 holds the edge and never reaches here).
std::optional<double> FrEffectiveLength(const FrLateralLength& in);

// The factor of the beam type and load type; 1.0 for the pairs the table does not hold.
double FrLoadTypeFactor(SHORT beamType, SHORT loadType);

// h b^3 (1 - 0.63 b/h)/3 for kind 43, twice that for the twin kind 44, and for a twin glued
// solid the outer rectangle (2b + gap) less the gap; the host's value for other kinds. It may
// come out negative for a wide section: the caller never takes its root.
double FrTorsionConstant(LONG kind, double b, double h, double gap, bool twinSolid, double hostValue);

// pi / l_ef sqrt(G0,05 Ed Iz It); 0 when the product under the root is not positive.
double FrCriticalMoment(double lef, double g005, double ed, double iz, double it);

// 1 up to lambda_rel,m 0.75, 1.56 - 0.75 lambda up to 1.4, 1 / lambda^2 above.
double FrKcritOf(double lambdaRelM);

// The engine step: kcrit and its lateral-buckling fields into the record, CheckFlags 0x2 where
// lateral buckling is not checked (0x8 Iz/Iy at least 1, 0x20 round sections) and 0x400 where the
// data do not allow the check.
void FrComputeKcrit(timberfw::EC5_CalcEngine& engine);

}  // namespace woodfr
