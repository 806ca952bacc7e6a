#include "modules/steeljp/calc/design_strength.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/modulecore/physical_range.h"
#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/classification.h"

namespace steeljp {
namespace {

// The published code changes F at 40 mm; this boundary at 16 mm is kept as specified and errs
// on the safe side.
constexpr double kThinPlate = 0.016;
constexpr double kThickPlate = 0.075;

constexpr double kNoBound = std::numeric_limits<double>::infinity();

// Fy bands (N/mm²): lower <= Fy < upper and t > tAbove reduce Fy by deduction.
struct ThicknessBand {
    double lower;
    double upper;
    double tAbove;
    double deduction;
};

constexpr ThicknessBand kBands[] = {
    {-kNoBound, 236.0, kThinPlate, 20.0},  {236.0, 276.0, kThinPlate, 20.0}, {276.0, 326.0, kThinPlate, 30.0},
    {326.0, 356.0, kThickPlate, 30.0},     {326.0, 356.0, kThinPlate, 20.0}, {356.0, kNoBound, kThinPlate, 20.0},
};

constexpr double kPascalPerNmm2 = 1e6;
constexpr double kShortTermRaise = 1.5;

}  // namespace

double ThicknessFactor(double Fy, double t)
{
    if (!(Fy > 0.0)) return 1.0;
    for (const ThicknessBand& band : kBands)
        if (band.lower <= Fy && Fy < band.upper && t > band.tAbove) return (Fy - band.deduction) / Fy;
    return 1.0;
}

double LargestPlateThickness(SHORT shape, const SectionValues& sec)
{
    if (shape == kShape55) return std::max({sec.S(28), sec.S(29), sec.S(30), sec.S(31)});
    return std::max({sec.tw, sec.t12, sec.tf, sec.tf2});
}

void DesignStrength(CheckState& state)
{
    CODE_Result& res = state.res;
    res.E = kYoungModulus;
    res.G = kShearModulus;
    const double yield = state.in.GetMaterialValue(kMaterialYieldStrength);
    // 1e308 would pass every stress check at a ratio of 0.
    if (std::isfinite(yield) && !modulecore::IsPhysicalMagnitude(yield)) {
        state.check.Fail(NotCheckable::StrengthRange);
        return;
    }
    res.tMax = LargestPlateThickness(res.shape, state.sec);
    double F = ThicknessFactor(yield / kPascalPerNmm2, res.tMax) * yield;
    // Short-term loading raises F itself, as specified (so Lambda falls with it); the published
    // code raises the allowable stresses. This errs on the safe side for buckling.
    if (state.in.GetConfigInt0() != 0) F *= kShortTermRaise;
    if (!std::isfinite(F) || !(F > 0.0)) {
        state.check.Fail(NotCheckable::DesignStrength);
        return;
    }
    res.F = F;
}

}  // namespace steeljp
