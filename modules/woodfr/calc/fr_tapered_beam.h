// The single tapered glulam beam by k_m,alpha: the bending stress at the tapered edge against
// k_m,alpha fm,y,d, the slope taken at most 10 degrees.
#pragma once

#include <cmath>

#include "common/timberfw/ec5_calc_engine.h"

namespace woodfr {

// The design strengths k_m,alpha reads.
struct FrTaperStrengths {
    double fmyd = 0.0;
    double fvd = 0.0;
    double fc90d = 0.0;
    double ft90d = 0.0;
};

// 1 / sqrt(1 + (fm tan a / (1.5 fv))^2 + (fm tan^2 a / fc90)^2) with the tapered edge compressed,
// 0.75 fv and ft90 with it stretched. ratio(demand, capacity) is the engine's guarded quotient.
template <class RatioOf>
double FrKmAlpha(const FrTaperStrengths& f, double alphaRadians, bool edgeCompressed, const RatioOf& ratio)
{
    const double t = std::tan(alphaRadians);
    const double shear = ratio(f.fmyd * t, (edgeCompressed ? 1.5 : 0.75) * f.fvd);
    const double across = ratio(f.fmyd * t * t, edgeCompressed ? f.fc90d : f.ft90d);
    return 1.0 / std::sqrt(1.0 + shear * shear + across * across);
}

// The slope of the definition in degrees, limited to 0 .. 10.
double FrTaperDegrees(double alphaRadians);

// The engine step (a rectangular section under My): Alfa, SigM0d = SigMAlfd = |sigma_m,y,1|,
// KmAlf and RatioTaper.
void FrTaperedBeam(timberfw::EC5_CalcEngine& engine);

}  // namespace woodfr
