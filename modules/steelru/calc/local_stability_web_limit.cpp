/*
 * Works out how slender a web may be under compression, and the area left to the stability checks
 * when it is more slender than that. WebSlendernessLimit picks the load case, builds a table limit
 * from the central and eccentric curves, lets the partly tensioned web rule replace it, and stores
 * the limit in WebLimits[4] and the area in [6]. ReducedArea reads WebLimits back, so [6] must
 * already hold the full area A, and [2] the web's conditional slenderness for sections other than
 * boxes.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/local_stability_parts.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {

namespace {

using formulas::IsOneOf;
using formulas::kAbsent;

// Webs of tee stems and angles: table 27* needs bf/hef from 1 to 2.
constexpr double kTeeMinRatio = 1.0;
constexpr double kTeeMaxRatio = 2.0;

std::optional<WebLoadCase> WebLimitLoadCase(const StrengthInput& in)
{
    const int state = in.member.stressState;
    if (state == 4) return WebLoadCase::Central;
    // States 5, 6 and 7 map to AboutY, AboutZ and Biaxial through the enum's values, so
    // renumbering WebLoadCase breaks this cast.
    if (state >= 5 && state <= 7 && in.forces.N > kAbsent) return static_cast<WebLoadCase>(state - 4);
    return std::nullopt;
}

// Straight line from u0 at m = 0 to u1 at m = 1 and beyond.
double WebLimitByEccentricity(double u0, double u1, double m)
{
    const double am = std::fabs(m);
    // With u0 = 1.5, u1 = 2.0 and m = -0.4 the limit is 1.7; the sign of m does not matter.
    return am >= 1.0 ? u1 : u0 + (u1 - u0) * am;
}

// Of a box, the plate pair in the bending plane acts as web.
WebPlate WebLimitBoxWeb(const StrengthInput& in, WebLoadCase loadCase)
{
    const StrengthSection& s = in.section;
    const WebPlate webs{s.webRatio, s.webThickness, s.flangeRatio, s.flangeThickness, in.member.eccentricityY};
    const WebPlate flanges{s.flangeRatio, s.flangeThickness, s.webRatio, s.webThickness, in.member.eccentricityZ};
    if (loadCase == WebLoadCase::AboutY) return webs;
    if (loadCase == WebLoadCase::AboutZ) return flanges;
    // In central compression and biaxial bending the more slender pair governs, and equal ratios
    // go to the flanges.
    return s.flangeRatio >= s.webRatio ? flanges : webs;
}

// Limit of a tee stem; 0 outside the table's range of bf/hef.
double TeeStemLimit(const StrengthInput& in, double hef)
{
    const double r = in.section.flangeWidth / hef;
    // The upper bound also keeps the root of 2 - r below real.
    if (r < kTeeMinRatio || r > kTeeMaxRatio) return 0.0;
    const double lambdaBar = std::clamp(in.member.lambdaBar, 0.8, 4.0);
    return (1.0 + 0.25 * std::sqrt(2.0 - r)) * (0.4 + 0.07 * lambdaBar);
}

}  // namespace

double LambdaBarE(const StrengthMember& m, WebLoadCase loadCase)
{
    if (loadCase == WebLoadCase::AboutY) return m.lambdaBarY;
    if (loadCase == WebLoadCase::AboutZ) return m.lambdaBarZ;
    // Central compression and biaxial bending share the member's general slenderness.
    return m.lambdaBar;
}

double PlateFactorK(const StrengthMaterial& m)
{
    // Callers take the 0 as a DesignStrength fault, since they divide by k. Ry = 240 and E =
    // 206000 give about 0.034.
    if (!formulas::IsDivisor(m.Ry) || !formulas::IsDivisor(m.E) || !std::isfinite(m.Ry / m.E)) return 0.0;
    return std::sqrt(m.Ry / m.E);
}

bool PanelIsBaseLength(const StrengthMember& m)
{
    return std::fabs(m.panelLength - m.baseLength) <= kAbsent;
}

double CentralCompressionWebLimit(int group, int family, double lambdaBar)
{
    if (IsOneOf(group, {1, 2, 9}) || family == 9) {
        // The branches meet at 1.9 for lambdaBar = 2, and the cap of 2.3 takes over from about
        // 3.14.
        return lambdaBar < 2.0 ? 1.3 + 0.15 * lambdaBar * lambdaBar : std::min(1.2 + 0.35 * lambdaBar, 2.3);
    }
    if (group == 3 || family == 19) return lambdaBar < 1.0 ? 1.2 : std::min(1.0 + 0.2 * lambdaBar, 1.6);
    if (family == 8) return lambdaBar < 0.8 ? 1.0 : std::min(0.85 + 0.19 * lambdaBar, 1.6);
    return 0.0;
}

double EccentricWebLimit(double lambdaBarE)
{
    return lambdaBarE < 2.0 ? 1.3 + 0.15 * lambdaBarE * lambdaBarE : std::min(1.2 + 0.35 * lambdaBarE, 3.1);
}

StrengthFault WebSlendernessLimit(const StrengthInput& in, CODE_Result& result)
{
    const StrengthSection& s = in.section;
    if (s.group == 6 || s.group == 10 || s.family == 0 || s.shapeCode == 57) return StrengthFault::None;
    auto& limits = result.WebLimits;
    // Set before the load case is known, so states without a web limit still record the web ratio.
    limits[0] = s.webRatio;
    const auto loadCase = WebLimitLoadCase(in);
    if (!loadCase) return StrengthFault::None;
    const double k = PlateFactorK(in.material);
    if (k <= 0.0) return StrengthFault::DesignStrength;

    const double u0 = CentralCompressionWebLimit(s.group, s.family, in.member.lambdaBar);
    const double u1 = EccentricWebLimit(LambdaBarE(in.member, *loadCase));
    WebPlate web{s.webRatio, s.webThickness, s.flangeRatio, s.flangeThickness, in.member.eccentricityY};
    double limit = 0.0;
    if (s.group == 8) {
        limit = u0;
    } else if (s.group == 3) {
        web = WebLimitBoxWeb(in, *loadCase);
        limit = WebLimitByEccentricity(u0, u1, web.m);
        // A box may have swapped its plates, so the ratios are rewritten to match the chosen web;
        // ReducedArea below reads [1], [2], [3] and [5].
        limits[0] = web.ratio;
        limits[1] = web.otherRatio;
        limits[2] = k * web.ratio;
        limits[3] = k * web.otherRatio;
        limits[5] = u0;
    } else if (s.group == 7) {
        const double hef = s.webRatio * s.webThickness;
        if (!formulas::IsDivisor(hef)) return StrengthFault::SectionValue;
        limit = TeeStemLimit(in, hef);
        if (limit > 0.0 && limit / k < limits[0]) result.Flags |= kFlagLocalStability;
    } else {
        limit = WebLimitByEccentricity(u0, u1, in.member.eccentricityY);
    }
    if (*loadCase != WebLoadCase::Central && (IsOneOf(s.group, {1, 2, 9, 3}))) {
        // The table limit goes in by value and comes back unchanged when the tension rule does not
        // apply.
        if (!PartlyTensionedWebLimit(in, *loadCase, limit, k, &limit)) return StrengthFault::SectionValue;
    }
    // A slenderness or stress that is not a number gives no limit the checks could use.
    if (!std::isfinite(limit)) return StrengthFault::SectionValue;
    limits[4] = limit;
    limits[6] = ReducedArea(in, *loadCase, web, limit, k, result);
    return StrengthFault::None;
}

}  // namespace steelru
