/*
 * Divides the actual web and flange plate ratios by the allowed ones. WebLimits must be filled
 * first: [0] and [1] hold the plain ratios, [4] and [5] the limits as conditional slenderness. A
 * limit of 0 ends the check with an empty outcome.
 */
#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/local_stability_parts.h"

namespace steelru {

namespace {

// Conditional web slenderness of a beam web without stiffening checks (state 1).
constexpr double kBeamWebLimit = 3.2;
// Kept as written: the beam web fails when this ratio (not the slenderness) exceeds 6.
constexpr double kBeamWebRatioFailure = 6.0;

}  // namespace

StrengthOutcome WebLocalRatio(const StrengthInput& in, CODE_Result& result)
{
    const auto& limits = result.WebLimits;
    if (limits[4] == 0.0) return {};
    const double k = PlateFactorK(in.material);
    if (k <= 0.0) return {0.0, StrengthFault::DesignStrength};
    const bool tee = in.section.group == 7;
    if (in.member.stressState == 1 && !tee) {
        // Dividing by k turns the conditional limit into a plain ratio: with k = 0.04 the web may
        // reach 80, so a web of 100 gives 1.25.
        const double ratio = limits[0] / (kBeamWebLimit / k);
        if (ratio > kBeamWebRatioFailure) result.Flags |= kFlagLocalStability;
        return {ratio, StrengthFault::None};
    }
    const double ratio = limits[0] / (limits[4] / k);
    if (tee && ratio > 1.0) result.Flags |= kFlagLocalStability;
    return {ratio, StrengthFault::None};
}

StrengthOutcome FlangeLocalRatio(const StrengthInput& in, CODE_Result& result)
{
    const auto& limits = result.WebLimits;
    if (limits[5] == 0.0) return {};
    const double k = PlateFactorK(in.material);
    if (k <= 0.0) return {0.0, StrengthFault::DesignStrength};
    const double ratio = limits[1] / (limits[5] / k);
    // A box beyond its flange limit returns a ratio above 1 but sets no flag.
    if (ratio > 1.0 && in.section.group != 3) result.Flags |= kFlagLocalStability;
    return {ratio, StrengthFault::None};
}

}  // namespace steelru
