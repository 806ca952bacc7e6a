/*
 * Derives the strength limits from F and E, which must be set in the record beforehand.
 * CompressionAllowable reads ft and LambdaCrit and replaces fcY or fcZ only for a compressed axis
 * checked for buckling, so this step comes first.
 */
#include "modules/steeljp/calc/allowable_stresses.h"

#include <cmath>

#include "modules/steeljp/calc/calc_constants.h"

namespace steeljp {
namespace {

constexpr double kCriticalStressRatio = 0.6;  // Lambda: Euler stress equals 0.6 F

}  // namespace

void BasicAllowableStresses(CheckState& state)
{
    CODE_Result& res = state.res;
    res.ft = res.F / kSafetyFactor;
    res.fbZ = res.ft;
    res.fbY = res.ft;
    res.fcZ = res.ft;
    res.fcY = res.ft;
    res.fs = res.ft / std::sqrt(3.0);
    // With E = 2.05e11 and F = 235e6 this gives about 120.
    res.LambdaCrit = std::sqrt(kPiSquared * res.E / (kCriticalStressRatio * res.F));
}

}  // namespace steeljp
