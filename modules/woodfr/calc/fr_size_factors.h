// woodfr's design values beside the framework's: the length factor kl of LVL in tension, and the
// design shear strength of torsion, which keeps the normal situation's formula in fire design.
#pragma once

#include <optional>

#include "common/timberfw/ec5_calc_engine.h"

namespace woodfr {

// min((3 m / L)^0.06, 1.1) of a member L long; none for a length that is not a positive quantity.
std::optional<double> FrLvlLengthFactor(double memberLength);

// kls kmod fv,k / gammaM; none for a partial factor that is not a design factor.
std::optional<double> FrTorsionShearStrength(double kls, double kmod, double fvk, double gammaM);

// The engine step: the framework's kh by the profile's rules, then KlLength of LVL (the third
// material family); an LVL member without a length stops the run.
void FrSizeFactors(timberfw::EC5_CalcEngine& engine);

}  // namespace woodfr
