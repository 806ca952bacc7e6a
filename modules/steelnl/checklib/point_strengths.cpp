/*
 * Picks the yield and shear strength for a point by its class; class 4 reads the stored reduced
 * values, so classification must have filled them in before these calls.
 */
#include "modules/steelnl/checklib/point_strengths.h"

#include "modules/steelnl/checklib/moment_diagram_loads.h"

namespace nenlib {
namespace {

constexpr int16_t kClass4 = 4;

}  // namespace

bool IsClass4(const NLIB_Point& point) { return point.Class == kClass4; }

float YieldStrengthInUse(const NLIB_Context* /*context*/, const NLIB_Point& point)
{
    return IsClass4(point) ? point.FyReduced : point.Fy;
}

float ShearStrengthInUse(const NLIB_Context* context, const NLIB_Point& point)
{
    return IsClass4(point) ? point.ShearYield : ShearYieldStrength(context, point.Fy);
}

}  // namespace nenlib
