#include <algorithm>
#include <array>
#include <cmath>

#include "modules/steelru/calc/local_stability_parts.h"
#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/flange_pair.h"

namespace steelru {

namespace {

using formulas::kAbsent;

// Normal stresses at the two ends of one web, across the length H.
struct TensionWebEnds {
    double s1;
    double s2;
};

// The compressed edge stress sigma of a web and alpha = (sigma - sigma1)/sigma.
struct TensionWebGradient {
    bool compressed = false;
    double sigma = 0.0;
    double alpha = 0.0;
};

// How far the web's edges lie in from its two ends: the flange and root radius at each end.
struct TensionWebInset {
    double atEnd1;
    double atEnd2;
};

// Stresses at the inner faces of the flanges.
TensionWebGradient TensionWebGradientOf(const TensionWebEnds& ends, double h, TensionWebInset d)
{
    const double e1 = ends.s2 + (ends.s1 - ends.s2) * (h - d.atEnd1) / h;
    const double e2 = ends.s2 + (ends.s1 - ends.s2) * d.atEnd2 / h;
    double sigma = e2;
    double sigma1 = e1;
    if (e1 > kAbsent && e2 > kAbsent) {
        sigma = std::max(e1, e2);
        sigma1 = std::min(e1, e2);
    } else if (e1 > kAbsent) {
        sigma = e1;
        sigma1 = e2;
    }
    // A web without a compressed edge is not governed by this rule: it keeps the table limit.
    if (sigma <= kAbsent) return {};
    return {true, sigma, (sigma - sigma1) / sigma};
}

// Of the webs, the compressed one with the smaller alpha; the first of equals.
TensionWebGradient GoverningTensionedWeb(const std::array<TensionWebGradient, 2>& webs, std::size_t count)
{
    TensionWebGradient best;
    for (std::size_t i = 0; i < count; ++i) {
        if (webs[i].compressed && (!best.compressed || webs[i].alpha < best.alpha)) best = webs[i];
    }
    return best;
}

bool TensionYWebApplies(const StrengthInput& in, WebLoadCase loadCase)
{
    const bool bendingY = loadCase == WebLoadCase::AboutY || loadCase == WebLoadCase::Biaxial;
    const StrengthSection& s = in.section;
    return bendingY && in.member.bucklingOnZ && s.inertiaZ < s.inertiaY && in.member.etaY != -1.0;
}

bool TensionZWebApplies(const StrengthInput& in, WebLoadCase loadCase)
{
    const bool bendingZ = loadCase == WebLoadCase::AboutZ || loadCase == WebLoadCase::Biaxial;
    const StrengthSection& s = in.section;
    return bendingZ && in.member.bucklingOnY && s.inertiaY < s.inertiaZ && in.member.etaZ != -1.0;
}

// The web limit k·hlim of formula 90 at alpha and sigma, with the shear stress tau.
double TensionedLimit(const TensionWebGradient& web, double tau, double e, double k)
{
    const double alpha = web.alpha;
    const double beta = 1.4 * (2.0 * alpha - 1.0) * tau / web.sigma;
    const double root = std::sqrt(alpha * alpha + 4.0 * beta * beta);
    const double hlim = 4.35 * std::sqrt((2.0 * alpha - 1.0) * e / (web.sigma * (2.0 - alpha + root)));
    return k * std::min(hlim, 3.8 / k);
}

}  // namespace

bool PartlyTensionedWebLimit(const StrengthInput& in, WebLoadCase loadCase, double tableLimit, double k, double* limit)
{
    *limit = tableLimit;
    const StrengthSection& s = in.section;
    const StrengthStresses& st = in.stresses;
    const bool box = s.group == 3;
    const bool yWeb = TensionYWebApplies(in, loadCase);
    if (!yWeb && !(box && TensionZWebApplies(in, loadCase))) return true;

    const double h = yWeb ? s.depth : s.flangeWidth;
    if (!formulas::IsDivisor(h)) return false;
    // the unequal-flange I's web ends at each flange's own inner face
    const double d1 = s.flangeThickness + s.rootRadius;
    const bool unequal = yWeb && s.shapeCode == formulas::kUnequalFlangeI;
    const TensionWebInset d{d1, unequal ? s.flangeThickness2 + s.rootRadius : d1};
    const double s0 = st.sigmaN;
    std::array<TensionWebEnds, 2> ends{};
    if (yWeb && !box) {
        ends[0] = {s0 + st.sigmaY1, s0 + st.sigmaY2};
    } else if (yWeb) {
        ends = {TensionWebEnds{s0 + st.sigmaY1 + st.sigmaZ1, s0 + st.sigmaY2 + st.sigmaZ1},
                TensionWebEnds{s0 + st.sigmaY1 + st.sigmaZ2, s0 + st.sigmaY2 + st.sigmaZ2}};
    } else {
        ends = {TensionWebEnds{s0 + st.sigmaY1 + st.sigmaZ1, s0 + st.sigmaY1 + st.sigmaZ2},
                TensionWebEnds{s0 + st.sigmaY2 + st.sigmaZ2, s0 + st.sigmaY2 + st.sigmaZ1}};
    }
    const std::size_t count = box ? 2 : 1;
    const std::array<TensionWebGradient, 2> webs{TensionWebGradientOf(ends[0], h, d),
                                                 TensionWebGradientOf(ends[1], h, d)};
    const TensionWebGradient web = GoverningTensionedWeb(webs, count);
    if (!web.compressed || web.alpha <= 0.5) return true;

    const double tau = yWeb ? st.tauZMean : st.tauYMean;
    const double full = TensionedLimit(web, tau, in.material.E, k);
    *limit = web.alpha >= 1.0 ? full : formulas::Interpolate(tableLimit, full, 0.5, 1.0, web.alpha);
    return true;
}

}  // namespace steelru
