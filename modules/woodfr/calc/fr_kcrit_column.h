// Bending about y with kcrit under compression: (sigma_m,y / (kcrit fm,y,d))^2 +
// sigma_c / (kc,z fc,0,d) at each fibre of y, and the force cases' checks that take it.
#pragma once

#include <cmath>

#include "common/timberfw/engine_profile.h"

namespace woodfr {

// The terms of one point: both fibres' bending stresses about y and the column term.
struct FrKcritColumnTerms {
    double sigmaMy1 = 0.0;
    double sigmaMy2 = 0.0;
    double kcritFmyd = 0.0;  // kcrit fm,y,d
    double column = 0.0;     // sigma_c / (kc,z fc,0,d)
};

// The larger of the two fibres' sums (the first on a tie); ratio(demand, capacity) is the
// engine's guarded quotient.
template <class RatioOf>
double FrKcritColumnRatio(const FrKcritColumnTerms& t, const RatioOf& ratio)
{
    const auto fibre = [&](double sigma) {
        const double bending = ratio(sigma, t.kcritFmyd);
        return std::fabs(bending * bending + t.column);
    };
    const double r1 = fibre(t.sigmaMy1);
    const double r2 = fibre(t.sigmaMy2);
    return r1 > r2 ? r1 : r2;
}

// The engine check: RatioLatBuckComp under compression with buckling about z, else unchanged.
void FrCheckKcritColumn(timberfw::EC5_CalcEngine& engine);

// The checks of force cases 0 to 8: woodeu's, bending about y always with kcrit, and the kcrit
// check under compression in the rows of axial force with bending about y (5) and with both
// moments (7).
const std::array<timberfw::CaseChecks, timberfw::kForceCaseRows>& FrCaseChecks();

}  // namespace woodfr
