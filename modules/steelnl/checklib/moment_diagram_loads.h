// A uniform load and a central point load on a simply supported span that reproduce a moment
// diagram given at the ends, the quarter points and mid-span.
#pragma once

#include "modules/steelnl/checklib/nlib_context.h"

namespace nenlib {

// The central point load that, with the end moments and the uniform load q, gives Mx at x;
// 999999995904 when L·min(x, L − x) is within 1e-20 of 0.
float PointLoadForMoment(float MA, float Mx, float MB, float x, float L, float q);

// The uniform load that, with the end moments and the central point load F, gives Mx at x;
// 1e10 when L·x·(x − L) is within 1e-20 of 0.
float UniformLoadForMoment(float MA, float Mx, float MB, float x, float L, float F);

// q (N/mm) and F (N) from the moments at the start, quarter, mid-span (abscissa xm), three-
// quarter point and end of a span L (N·mm, mm). Either output may be null.
void FitMomentDiagramLoads(const NLIB_Context* context, float MA, float M1, float Mm, float M3, float MB, float xm,
                           float L, float* q, float* F);

// fy / √3.
float ShearYieldStrength(const NLIB_Context* context, float fy);

}  // namespace nenlib
