// The strengths in use at a calculation point: a class-4 point uses its reduced yield strength
// and its reduced shear yield strength, every other point its own yield strength.
#pragma once

#include "modules/steelnl/checklib/nlib_context.h"
#include "modules/steelnl/checklib/nlib_geometry.h"

namespace nenlib {

bool IsClass4(const NLIB_Point& point);
// fy*: FyReduced at a class-4 point, Fy otherwise.
float YieldStrengthInUse(const NLIB_Context* context, const NLIB_Point& point);
// τ*: ShearYield at a class-4 point, Fy / √3 otherwise.
float ShearStrengthInUse(const NLIB_Context* context, const NLIB_Point& point);

}  // namespace nenlib
