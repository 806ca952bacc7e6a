#include <cmath>

#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/local_stability_parts.h"
#include "modules/steelru/calc/strength_checks.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {

namespace {

using formulas::IsDivisor;

// The plastic web check covers webs from this conditional slenderness, with shear up to
// kPlasticShearLimit·Rs and flanges of at least a quarter of the web area.
constexpr double kPlasticWebFrom = 2.2;
constexpr double kPlasticWebFlangeShare = 0.25;

struct PlasticWebPlate {
    double lambdaW;
    double hef;
    double tw;
    double tau;
    double moment;
};

PlasticWebPlate PlasticWebPlateOf(const StrengthInput& in, WebAxis axis, double k)
{
    const StrengthSection& s = in.section;
    if (axis == WebAxis::Y) {
        return {s.webRatio * k, s.webThickness * s.webRatio, s.webThickness, in.stresses.tauZMean,
                std::fabs(in.forces.My)};
    }
    // The flange plates of a box act as web about z: their depth is their ratio times their own
    // thickness, as in the web panel check.
    return {s.flangeRatio * k, s.flangeThickness * s.flangeRatio, s.flangeThickness, in.stresses.tauYMean,
            std::fabs(in.forces.Mz)};
}

}  // namespace

StrengthOutcome PlasticWebCheck(const StrengthInput& in, WebAxis axis, CODE_Result& result)
{
    if (!WebCheckApplies(in.section, axis)) return {};
    const double k = PlateFactorK(in.material);
    if (k <= 0.0) return {0.0, StrengthFault::DesignStrength};
    const PlasticWebPlate web = PlasticWebPlateOf(in, axis, k);
    if (web.lambdaW > kWebSlendernessCeiling) {
        result.Flags |= kFlagLocalStability | kFlagPlasticWebSlender;
        return {};
    }
    const StrengthMaterial& m = in.material;
    if (std::fabs(web.tau) > kPlasticShearLimit * m.Rs || web.lambdaW < kPlasticWebFrom) return {};
    if (web.moment <= formulas::kAbsent) return {};
    const double af = in.plastic.flangeArea;
    const double aw = in.plastic.webArea;
    if (!IsDivisor(aw) || !IsDivisor(web.hef) || !IsDivisor(web.tw)) return {0.0, StrengthFault::SectionValue};
    if (af / aw < kPlasticWebFlangeShare) return {};
    const double t = web.tau / m.Rs;
    const double excess = web.lambdaW - kPlasticWebFrom;
    const double alpha = 0.24 - 0.15 * t * t - 0.0085 * excess * excess;
    const double capacity = m.Ry * m.gammaC1 * web.hef * web.hef * web.tw * (af / aw + alpha) / m.gammaN;
    return {web.moment / capacity, StrengthFault::None};
}

}  // namespace steelru
