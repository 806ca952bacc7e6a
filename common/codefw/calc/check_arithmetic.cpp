#include "common/codefw/calc/check_arithmetic.h"

#include <cmath>

namespace codefw {

bool IsPresent(double value)
{
    return std::fabs(value) > kPresentMagnitude;
}

double QuotientOrZero(double a, double b)
{
    return b > kMinDivisor ? a / b : 0.0;
}

}  // namespace codefw
