/*
 * Gives the factor that the tension stress is divided by, taken from the deducted outstanding area
 * for eccentrically connected members of groups 6 and 8 and from the member definition otherwise.
 */
#include "modules/steeljp/calc/net_area.h"

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/classification.h"

namespace steeljp {
namespace {

// The outstanding area that an eccentric connection leaves unused.
double DeductedArea(const CheckState& state)
{
    const CODE_Result& res = state.res;
    const double b = state.sec.b;
    if (res.family == 9) return 2.0 * res.tf * (b / 2.0 - res.tw);  // two outstanding half flanges
    const double Ah = res.tf * (b - res.tw) / 2.0;
    return IsFamily(res.family, {3, 8}) ? 2.0 * Ah : Ah;
}

double DefinitionNetAreaFactor(double factor)
{
    // 0.85 passes unchanged; 0 or 1.2 becomes 1.0, which AppliesNetFactor then leaves unapplied.
    return factor < kMinNetFactor || factor > 1.0 ? 1.0 : factor;
}

}  // namespace

double TensionNetAreaFactor(const CheckState& state)
{
    if (state.def.eccentricity != 0 && (state.group == 6 || state.group == 8)) {
        const double A = state.sec.A;
        double Ah = DeductedArea(state);
        // An Ah above A would make the factor negative; set to 0 it gives A / A, no deduction.
        if (A < Ah) Ah = 0.0;
        return QuotientOrZero(A - Ah, A);
    }
    return DefinitionNetAreaFactor(state.def.netAreaFactor);
}

}  // namespace steeljp
