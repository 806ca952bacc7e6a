/*
 * Divides a demand by its divisor so that a zero, negative or NaN divisor yields 0.0, with a
 * recorded failure if the demand is present.
 */
#include "modules/steeljp/calc/check_state.h"

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"

namespace steeljp {

double Checkability::Ratio(double demand, double divisor, NotCheckable why)
{
    if (divisor > kMinDivisor) return demand / divisor;
    if (IsPresent(demand)) Fail(why);
    return 0.0;
}

}  // namespace steeljp
