/*
 * Checks a web panel between stiffeners against local buckling under combined bending and shear.
 * WebPanelCheck gathers plates and stresses for the chosen axis, leaves early for stocky or too
 * slender webs, and passes the rest to WebPanelRatio, which finds the critical stresses and the
 * utilisation. The conditional slenderness comes from WebLimits[2] about y and [3] about z, so
 * both must be set before the call.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "modules/steelru/calc/local_stability.h"
#include "modules/steelru/calc/local_stability_parts.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {

namespace {

using formulas::IsDivisor;
using formulas::IsOneOf;
using formulas::kAbsent;

// Webs up to this conditional slenderness need no panel check.
constexpr double kWebPanelFrom = 3.2;

// ccr of SNiP table 21 over delta: up to 0.8, the bands to 4.0, flat to 6.0, then to 10.0.
constexpr std::array<formulas::Knot, 6> kWebPanelCcrKnots{
    {{0.8, 30.0}, {1.0, 31.5}, {2.0, 33.3}, {4.0, 34.6}, {6.0, 34.6}, {10.0, 35.1}}};
constexpr double kWebPanelCcrAboveTable = 35.5;

// The plates of one panel check: the web, its flange and its stresses.
struct WebPanelPlates {
    double tw;
    double tf;
    double bf;
    double hef;
    double lambdaW;
    double sigma;
    double tau;
};

// sigma = M·fibre/I; false when a moment meets no second moment.
bool WebPanelBendingStress(double moment, double fibre, double inertia, double* sigma)
{
    *sigma = 0.0;
    // Tested before the inertia, so a section without a second moment still passes when it carries
    // no moment.
    if (std::fabs(moment) <= kAbsent) return true;
    if (!IsDivisor(inertia)) return false;
    *sigma = moment * fibre / inertia;
    return true;
}

bool WebPanelAboutY(const StrengthInput& in, const CODE_Result& result, WebPanelPlates* p)
{
    const StrengthSection& s = in.section;
    *p = {s.webThickness,      s.flangeThickness, s.flangeWidth, s.webThickness * s.webRatio, result.WebLimits[2], 0.0,
          in.stresses.tauZMean};
    if (s.family == 18) {
        // Mono-symmetric I: the flange and depth on the side the moment compresses.
        const bool positive = in.forces.My > kAbsent;
        p->bf = positive ? s.flangeWidth : s.flangeWidth2;
        p->tf = positive ? s.flangeThickness : s.flangeThickness2;
        // The depth is twice the distance from the axis to the inner face of the compressed
        // flange, as if the web were symmetric about that axis.
        p->hef = positive ? 2.0 * (s.fibreZ1 - s.flangeThickness) : 2.0 * (s.fibreZ2 - s.flangeThickness2);
    }
    // Flange thickness is taken off the fibre distance, so the stress is that at the web's edge
    // and not at the outer fibre.
    const double y = std::max(s.fibreY1 - s.flangeThickness, s.fibreY2 - s.flangeThickness2);
    return WebPanelBendingStress(in.forces.My, y, s.inertiaY, &p->sigma);
}

// About z the box plates trade roles: the flange plates act as web, and the webs, with the section
// depth as width, act as their flanges.
bool WebPanelAboutZ(const StrengthInput& in, const CODE_Result& result, WebPanelPlates* p)
{
    const StrengthSection& s = in.section;
    *p = {s.flangeThickness,   s.webThickness, s.depth, s.flangeThickness * s.flangeRatio, result.WebLimits[3], 0.0,
          in.stresses.tauYMean};
    const double z = std::max(s.fibreZ1 - s.webThickness, s.fibreZ2 - s.webThickness);
    return WebPanelBendingStress(in.forces.Mz, z, s.inertiaZ, &p->sigma);
}

double WebPanelCcr(double delta)
{
    if (delta > 10.0) return kWebPanelCcrAboveTable;
    return formulas::BandValue(kWebPanelCcrKnots, delta);
}

// sigma_cr and tau_cr of the panel a x hef.
StrengthOutcome WebPanelRatio(const StrengthInput& in, const WebPanelPlates& p, double k, WebAxis axis,
                              CODE_Result& result)
{
    const StrengthMaterial& m = in.material;
    const double a = in.member.panelLength;
    // With bf/hef = 0.5 and tf/tw = 2, delta is 0.8 * 0.5 * 8 = 3.2.
    const double delta = 0.8 * (p.bf / p.hef) * std::pow(p.tf / p.tw, 3);
    const double sigmaCr = WebPanelCcr(delta) * m.Ry / (p.lambdaW * p.lambdaW);
    // mu is the longer panel side over the shorter, so it is at least 1: a = 800 and hef = 400
    // give 2 and a shear factor of 1.19.
    const double mu = std::max(a, p.hef) / std::min(a, p.hef);
    const double lambdaEf = std::min(a, p.hef) / p.tw * k;
    const double tauCr = 10.3 * (1.0 + 0.76 / (mu * mu)) * m.Rs / (lambdaEf * lambdaEf);
    const bool aboutY = axis == WebAxis::Y;
    // The slots pair up by axis: about y sigma goes to [2] and tau to [1], about z to [3] and [0].
    result.WebCritical[aboutY ? 2 : 3] = sigmaCr;
    result.WebCritical[aboutY ? 1 : 0] = tauCr;
    // Squaring inside hypot drops the signs of both stresses; shares of 0.6 and 0.8 combine to 1.0
    // before the gamma factors.
    const double ratio = std::hypot(p.sigma / sigmaCr, p.tau / tauCr) / (m.gammaC1 / m.gammaN);
    return {ratio, StrengthFault::None};
}

}  // namespace

bool WebCheckApplies(const StrengthSection& s, WebAxis axis)
{
    if (axis == WebAxis::Z) return s.group == 3;
    return IsOneOf(s.group, {1, 2, 3, 9}) || s.family == 9;
}

StrengthOutcome WebPanelCheck(const StrengthInput& in, WebAxis axis, CODE_Result& result)
{
    if (!WebCheckApplies(in.section, axis)) return {};
    // Replaces the limit stored earlier, even when the web turns out to need no panel check;
    // WebLocalRatio reads this slot.
    result.WebLimits[4] = kWebPanelFrom;
    WebPanelPlates p{};
    const bool stressed = axis == WebAxis::Y ? WebPanelAboutY(in, result, &p) : WebPanelAboutZ(in, result, &p);
    if (!stressed) return {0.0, StrengthFault::SectionValue};
    if (p.lambdaW <= kWebPanelFrom) return {};
    const double a = in.member.panelLength;
    // This flag does not stop the check. Webs above the ceiling are left out because they get
    // their own flag below.
    if ((PanelIsBaseLength(in.member) || a > 2.0 * p.hef) && p.lambdaW <= kWebSlendernessCeiling) {
        result.Flags |= kFlagWebPanelLong;
    }
    if (p.lambdaW > kWebSlendernessCeiling) {
        result.Flags |= kFlagLocalStability | kFlagWebPanelSlender;
        return {};
    }
    // WebPanelRatio divides by hef, tw, the shorter panel side and k, so these are tested here,
    // after the early exits that do not need them.
    if (!IsDivisor(p.hef) || !IsDivisor(p.tw)) return {0.0, StrengthFault::SectionValue};
    if (!IsDivisor(a)) return {0.0, StrengthFault::PanelLength};
    const double k = PlateFactorK(in.material);
    if (k <= 0.0) return {0.0, StrengthFault::DesignStrength};
    return WebPanelRatio(in, p, k, axis, result);
}

}  // namespace steelru
