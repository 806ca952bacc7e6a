// Equivalent stress sqrt(sigma² + 3 tau²) at the web-flange junctions, against ft.
#include <cmath>
#include <initializer_list>

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/classification.h"
#include "modules/steeljp/calc/section_check.h"

namespace steeljp {
namespace {

// Bending stresses at the junctions are the fibre stresses times these factors.
struct JunctionFactors {
    double ky1, ky2, kz1, kz2;
};

JunctionFactors JunctionFactorsOf(const CheckState& state)
{
    const SectionValues& s = state.sec;
    const CODE_Result& r = state.res;
    JunctionFactors k{QuotientOrZero(s.ez1 - r.tf, s.ez1), QuotientOrZero(s.ez2 - r.tf2, s.ez2),
                      QuotientOrZero(s.ey1 - r.tw, s.ey1), QuotientOrZero(s.ey2 - r.tw, s.ey2)};
    if (r.shape == kShape55) {
        k.ky1 = k.ky2 = QuotientOrZero(s.ez1 - s.S(29), s.ez1);
        k.kz1 = k.kz2 = QuotientOrZero(s.ey1 - s.S(31), s.ey1);
    }
    if (r.shape == kShape43) k.kz1 = k.kz2 = QuotientOrZero(s.b6 / 2.0, s.ey2);
    if (r.family == 5) k.kz1 = k.kz2 = QuotientOrZero(s.b / 4.0, s.ey2);
    return k;
}

// The candidate of largest magnitude (the first of equal ones).
double LargestMagnitude(std::initializer_list<double> candidates)
{
    double largest = *candidates.begin();
    for (double c : candidates)
        if (std::fabs(c) > std::fabs(largest)) largest = c;
    return largest;
}

// sigma A (with tauZ) and sigma B (with tauY) by section family.
struct JunctionStresses {
    double A;
    double B;
};

JunctionStresses JunctionStressesOf(const CODE_Result& r, const JunctionFactors& k, double s0)
{
    const SHORT family = r.family;
    const double by1 = r.sigBy1, by2 = r.sigBy2, bz1 = r.sigBz1, bz2 = r.sigBz2;
    if (family == 1)
        return {LargestMagnitude({k.ky2 * by2 + s0 + bz2, s0 + bz2}),
                LargestMagnitude({s0 + by2 + k.kz2 * bz2, s0 + by2})};
    if (IsFamily(family, {4, 9, 10, 17, 18, 21}))
        return {LargestMagnitude({k.ky1 * by1 + s0, k.ky2 * by2 + s0}), LargestMagnitude({s0 + by1, s0 + by2})};
    if (family == 6) return {k.ky2 * by2 + s0, s0 + by2};
    if (IsFamily(family, {3, 7, 20})) return {k.ky1 * by1 + s0, s0 + by1};
    if (IsFamily(family, {8, 19}))
        return {LargestMagnitude({k.ky1 * by1 + s0 + bz2, k.ky2 * by2 + s0 + bz2}),
                LargestMagnitude({s0 + by1 + bz2, s0 + by2 + bz2})};
    return {LargestMagnitude({k.ky1 * by1 + s0 + bz1, k.ky1 * by1 + s0 + bz2, k.ky2 * by2 + s0 + bz1,
                              k.ky2 * by2 + s0 + bz2}),
            LargestMagnitude({s0 + by1 + k.kz1 * bz1, s0 + by1 + k.kz2 * bz2, s0 + by2 + k.kz1 * bz1,
                              s0 + by2 + k.kz2 * bz2})};
}

double Combined(double sigma, double tau)
{
    return IsPresent(sigma) && tau > kPresent ? std::sqrt(sigma * sigma + 3.0 * tau * tau) : 0.0;
}

bool WithoutEquivalentStress(SHORT family)
{
    return IsFamily(family, {0, 2, 12, 13, 16});
}

// A junction lies a flange's thickness in from its fibre: both flanges of an I-section (family
// 4) have one, and a flange without thickness would put the junction on the fibre.
bool JunctionFlangesGiven(const CODE_Result& r)
{
    return r.family != 4 || (r.tf > kMinDivisor && r.tf2 > kMinDivisor);
}

}  // namespace

double EquivalentStressRatio(CheckState& state)
{
    const CODE_Result& res = state.res;
    if (WithoutEquivalentStress(res.family)) return 0.0;
    const Forces& f = state.force;
    const bool noShear = !IsPresent(f.Qy) && !IsPresent(f.Qz);
    const bool noNormal = !IsPresent(f.My) && !IsPresent(f.Mz) && !IsPresent(f.N);
    double equivalent = 0.0;
    if (!noShear && !noNormal && res.stressState != 8) EquivalentStress(state, &equivalent, &state.res.eqStressSide);
    return state.check.Ratio(equivalent, res.ft, NotCheckable::AllowableStress);
}

void EquivalentStress(CheckState& state, double* result, LONG* side)
{
    CODE_Result& res = state.res;
    if (!JunctionFlangesGiven(res)) {
        state.check.Fail(NotCheckable::PlateThickness);
        return;
    }
    const double s0 = std::fabs(res.sigNt) < std::fabs(res.sigN) ? res.sigN : res.sigNt;
    const JunctionStresses sigma = JunctionStressesOf(res, JunctionFactorsOf(state), s0);
    const double eqA = Combined(sigma.A, std::fabs(res.tauZ));
    const double eqB = Combined(sigma.B, std::fabs(res.tauY));
    if (eqA > eqB) {
        *result = eqA;
        res.sigFl = std::fabs(sigma.A);
        *side = 0;
    }
    else {
        *result = eqB;
        res.sigFl = std::fabs(sigma.B);
        *side = 1;
    }
}

}  // namespace steeljp
