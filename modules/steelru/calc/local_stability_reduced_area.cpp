#include <algorithm>
#include <cmath>

#include "modules/steelru/calc/local_stability_parts.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru {

namespace {

using formulas::IsOneOf;

// The effective depth hred of a plate of thickness t, conditional slenderness lambda and limit u
// (SNiP 7.20*): u at the limit, falling towards `base` as lambda grows.
double ReducedAreaDepth(double t, double u, double lambda, double base, double k)
{
    return t * (u - (lambda / u - 1.0) * (u - base)) / k;
}

// The base of a box plate: 2.9 + 0.2·lambdaBar - 0.7·min(lambda, 2.3).
double ReducedAreaBoxBase(double lambdaBar, double lambda)
{
    return 2.9 + 0.2 * lambdaBar - 0.7 * std::min(lambda, 2.3);
}

// What the flanges of a box in central compression lose: 2·t·(bef - hredf) whenever that is
// positive, within the flange limit or beyond it; a negative loss would add area and is none.
double ReducedAreaBoxFlangeLoss(const StrengthInput& in, const WebPlate& web, double k, const CODE_Result& result)
{
    const auto& limits = result.WebLimits;
    const double uf = limits[5];
    const double lambdaF = limits[3];
    if (uf <= 0.0) return 0.0;
    const double t = web.otherThickness;
    const double bef = limits[1] * t;
    const double hredf = ReducedAreaDepth(t, uf, lambdaF, ReducedAreaBoxBase(in.member.lambdaBar, lambdaF), k);
    return 2.0 * t * std::max(bef - hredf, 0.0);
}

double ReducedAreaLess(const StrengthInput& in, WebLoadCase loadCase, const WebPlate& web, double u, double k,
                       const CODE_Result& result)
{
    const StrengthSection& s = in.section;
    const double a = s.area;
    const double t = web.thickness;
    const double hef = web.ratio * t;
    if (loadCase == WebLoadCase::Central && (s.family == 8 || s.family == 19)) return a - t * (hef - t * u / k);
    if (!IsOneOf(s.group, {1, 2, 3, 9}) && s.family != 9) return result.WebLimits[6];

    const double lambdaW = result.WebLimits[2];
    if (s.group == 3) {
        const double hred = ReducedAreaDepth(t, u, lambdaW, ReducedAreaBoxBase(in.member.lambdaBar, lambdaW), k);
        const double webs = a - 2.0 * t * (hef - hred);
        return loadCase == WebLoadCase::Central ? webs - ReducedAreaBoxFlangeLoss(in, web, k, result) : webs;
    }
    const double lambdaC = std::min(LambdaBarE(in.member, loadCase), 3.5);
    const double hred = ReducedAreaDepth(t, u, lambdaW, 1.2 + 0.15 * lambdaC, k);
    const double webs = s.group == 2 || s.family == 9 ? 2.0 : 1.0;
    return a - webs * t * (hef - hred);
}

}  // namespace

double ReducedArea(const StrengthInput& in, WebLoadCase loadCase, const WebPlate& web, double u, double k,
                   const CODE_Result& result)
{
    // A limit of 0 means the section has no web limit; a web within its limit keeps A.
    if (u <= 0.0 || u / k >= result.WebLimits[0]) return result.WebLimits[6];
    const double reduced = ReducedAreaLess(in, loadCase, web, u, k, result);
    const double a = in.section.area;
    return reduced < formulas::kAbsent || reduced > a || !std::isfinite(reduced) ? a : reduced;
}

}  // namespace steelru
