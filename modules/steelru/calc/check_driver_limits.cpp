/*
 * Compares the slendernesses BucklingFactorPhi left in the record with the limits LimitSlenderness
 * set, so both must have run before it.
 */
#include "modules/steelru/calc/check_driver_limits.h"

#include "modules/steelru/formulas/numeric.h"

namespace steelru {
namespace {

bool CheckDriverReached(double lambda, double limit)
{
    // Reaching the limit already counts: 150 against 150 is true, 149 is not. A limit of 0 or NaN
    // answers false.
    return limit > 0.0 && lambda >= limit;
}

}  // namespace

bool SlendernessLimitReached(double n, CODE_Result& r)
{
    if (formulas::IsCompression(n)) {
        bool reached = false;
        if (r.BucklingOnY != 0) {
            r.SlendernessChecked = 1;
            reached = CheckDriverReached(r.LambdaY, r.LimitSlendernessY);
        }
        if (r.BucklingOnZ != 0) {
            r.SlendernessChecked = 1;
            reached = CheckDriverReached(r.LambdaZ, r.LimitSlendernessZ) || reached;
        }
        return reached;
    }
    if (formulas::IsTension(n)) {
        r.SlendernessChecked = 1;
        return CheckDriverReached(r.LambdaY, r.LimitSlendernessY) || CheckDriverReached(r.LambdaZ, r.LimitSlendernessZ);
    }
    return false;
}

}  // namespace steelru
