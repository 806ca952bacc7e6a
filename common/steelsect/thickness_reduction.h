// Yield and ultimate strengths of steel reduced for plates thicker than 40 mm, shared by the NS
// and the BS checks. Strengths in Pa, the thickness in m.
#pragma once

#include "common/steelsect/section_data.h"

namespace steelsect {

// The thickest plate: the largest of tw, tf, the further plate and tf2.
double ThickestPlate(const SectionData& s);

// The factor on fy: 1.0 up to 40 mm, else by the grade that fy (and fu) name.
double ReduceYieldStrengthForThickness(double fy, double fu, double thickestPlate);
// The factor on fu: (fu - 20 MPa)/fu beyond 40 mm, else 1.0.
double ReduceUltimateStrengthForThickness(double fu, double thickestPlate);

}  // namespace steelsect
