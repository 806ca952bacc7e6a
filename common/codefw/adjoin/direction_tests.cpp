// Whether two plane vectors are parallel or perpendicular within a tolerance angle.
#include <cmath>
#include <numbers>

#include "common/codefw/adjoin/adjoin_constants.h"
#include "common/codefw/adjoin/adjoin_service.h"

namespace codefw {
namespace {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// |a| |b|; a null vector has no direction.
double LengthProduct(double ax, double ay, double bx, double by)
{
    return std::hypot(ax, ay) * std::hypot(bx, by);
}

}  // namespace

bool ADJOIN_Service::IsPerpendicular(double ax, double ay, double bx, double by,
                                     double toleranceDeg)
{
    const double lengths = LengthProduct(ax, ay, bx, by);
    if (!(lengths > kComparisonTolerance)) return false;
    return std::fabs(ax * bx + ay * by) / lengths < std::cos(Radians(90.0 - toleranceDeg));
}

bool ADJOIN_Service::IsParallel(double ax, double ay, double bx, double by, double toleranceDeg)
{
    const double lengths = LengthProduct(ax, ay, bx, by);
    if (!(lengths > kComparisonTolerance)) return false;
    return std::fabs(ax * by - ay * bx) / lengths < std::sin(Radians(toleranceDeg));
}

}  // namespace codefw
