// Quotients of the NS check rows and the questions several steps ask of the point: whether a
// shear force reduces the bending resistance and whether the lateral-torsional rows are asked.
#pragma once

#include <cmath>

#include "common/codefw/calc/check_arithmetic.h"
#include "modules/steelno/calc/ns_point.h"
#include "modules/steelno/calc/ns_reasons.h"

namespace steelno {

// A shear force above this share of its resistance reduces the bending resistance.
inline constexpr double kShearReductionStart = 0.5;
// Shear resistances and reduced moments at or below this carry no quotient.
inline constexpr double kMinResistance = 1e-6;

// |demand| / resistance of a check. A demand of 0 gives 0; a resistance at or below minimum, or
// no number, under a present demand (above 1e-6) refuses the point, so no ratio stands on a
// vanished resistance.
inline double DemandRatio(NsPoint& p, double demand, double resistance, double minimum = codefw::kMinDivisor)
{
    const double magnitude = std::fabs(demand);
    if (std::isfinite(resistance) && resistance > minimum) return magnitude / resistance;
    if (!(magnitude <= codefw::kPresentMagnitude)) p.Refuse(kReasonNotEvaluable);
    return 0.0;
}

// NR of the axial ratio n: the compression resistance under compression, else the tension one.
inline double AxialResistance(const NsPoint& p)
{
    return p.forces.N > 0.0 ? p.r.NcD : p.r.NtD;
}

// |V/Vd| where the shear resistance is above 1e-6, else 0.
inline double ShearUtilisation(double shear, double resistance)
{
    return std::fabs(resistance) > kMinResistance ? std::fabs(shear / resistance) : 0.0;
}

// Force cases whose member rows include lateral buckling: My (1), My and Mz (3), N and My (5),
// N, My and Mz (7). A class-4 section whose shifted axis puts N off centre turns 4 into 5 and 6
// into 7 without a moment My at the point: N·ENy then bends the member laterally.
inline bool CaseHasLateralRows(SHORT forceCase)
{
    return forceCase == 1 || forceCase == 3 || forceCase == 5 || forceCase == 7;
}

// The lateral-torsional rows are evaluated: the definition asks for them, no step switched them
// off and the force case has them.
inline bool LateralCheckAsked(const NsPoint& p)
{
    return p.def.params.LaterBuck != 0 && (p.r.CheckFlags & kFlagNoLateralBuckling) == 0 &&
           CaseHasLateralRows(p.r.ForceCase);
}

// Switches the lateral-torsional rows off: kLT 1.0 and flag 4.
inline void SwitchOffLateralBuckling(CODE_Result& r)
{
    r.KLT = 1.0;
    r.CheckFlags |= kFlagNoLateralBuckling;
}

}  // namespace steelno
