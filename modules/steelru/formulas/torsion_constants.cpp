/*
 * Computes the torsion and warping constants of a steel section, then the polar radii the
 * stability checks build on. A shared library routine gives Iw and It for every family; a
 * family-specific step then adds the shear centre offset and, for some families, the asymmetry
 * value beta. The radii come last because they read the offsets that step leaves in the common
 * result struct.
 */
#include "modules/steelru/formulas/torsion_constants.h"

#include <algorithm>
#include <cmath>

#include "common/steelsect/torsion_constants.h"
#include "modules/steelru/formulas/flange_pair.h"
#include "modules/steelru/formulas/numeric.h"
#include "modules/steelru/formulas/tee_flange.h"

namespace steelru::formulas {
namespace {

// A divisor of practically zero yields 0 rather than infinity, so a section with no area or
// inertia gets zero radii and offsets.
double Quotient(double numerator, double denominator)
{
    if (std::fabs(denominator) <= kZeroDivisor) return 0.0;
    return numerator / denominator;
}

double Cube(double x)
{
    return x * x * x;
}

// Works from the flange nearer the centroid; at equal distances that is flange 1. For a = 0.1, e =
// 0.2, iBeta = 8e-6, iAlpha = 2e-6 and Iz = 1e-5, a0 = |8e-7 - 4e-7| / 1e-5 = 0.04.
void UnequalFlanges(const TorsionSection& s, TorsionConstants& out)
{
    const double d = s.h - s.tf / 2.0 - s.tf2 / 2.0;
    const double i1 = FlangeSecondMoment(s.b, s.tf);
    const double i2 = FlangeSecondMoment(s.b2, s.tf2);
    const bool secondNearer = std::fabs(s.d19) < std::fabs(s.d18);
    const double a = secondNearer ? s.d19 - s.tf2 / 2.0 : s.d18 - s.tf / 2.0;
    const double iAlpha = secondNearer ? i1 : i2;
    const double iBeta = secondNearer ? i2 : i1;
    const double e = d - a;
    out.a0s = std::fabs(Quotient(a * iBeta - e * iAlpha, s.iz));
    out.a0 = *out.a0s;
    out.beta = Quotient(s.tf * s.b * Cube(a) + s.iz * out.a0 - s.tf2 * s.b2 * Cube(e) +
                            s.tw * (std::pow(a, 4) - std::pow(e, 4)) / 4.0,
                        s.iy);
}

void Channel(const TorsionSection& s, TorsionConstants& out)
{
    const double hf = (s.h - s.tf) / 2.0;
    // One flange outstand about mid-height: its area times hf², plus its own small second moment.
    // The web strip is left out since the next line takes the web over the full height.
    const double flange = s.tf * (s.b - s.tw) * hf * hf + Cube(s.tf) * (s.b - s.tw) / 12.0;
    const double web = s.tw * Cube(s.h) / 12.0;
    const double e = s.d17 - s.tw / 2.0;
    const double bf = s.b - s.tw / 2.0;
    // The shear centre lies beyond the web, so its offset from the web centreline is added to e,
    // the centroid's distance from that same line.
    out.a0 = Quotient(bf * flange, s.iy) + e;
    out.beta = Quotient((s.tw * s.h * e * e + web) * e + (2.0 * e - bf) * flange +
                            s.tf * (std::pow(e, 4) - std::pow(bf - e, 4)) / 2.0,
                        s.iz);
}

// The distance of a tee's flange centre, where its shear centre lies, from the centroid.
double TeeFlangeCentre(const TorsionSection& s)
{
    return FlangeFibreDistance(TeeFlangeFibre(s.d18, s.d19), s.d18, s.d19) - s.tf / 2.0;
}

void Tee(const TorsionSection& s, TorsionConstants& out)
{
    const double a = TeeFlangeCentre(s);
    // Distance from the centroid to the stem tip. The stem runs from the flange centre to there,
    // hence the difference of fourth powers in beta, negative when the tip is the farther end.
    const double g = s.h - s.tf / 2.0 - a;
    out.beta = Quotient(s.tw * (std::pow(a, 4) - std::pow(g, 4)) / 4.0 + s.tf * s.b * Cube(a) + s.iz * a, s.iy);
    out.a0 = a;
}

// Angles, tubes, solids and the rest: no warping, It from the host.
void HostTorsion(int family, int shape, const TorsionSection& s, TorsionConstants& out)
{
    // Only a flag: It was already set from the shared routine, which for an angle can compute it
    // from the plates when the host value is zero.
    out.fromHost = true;
    if (family == 1) {
        out.a0 = s.d17 - s.tf / 2.0;
        if (s.d19 - s.tf / 2.0 == out.a0) out.b0 = s.d19 - s.tf / 2.0;
    }
    if (family == 3) out.a0 = IsTeeLayout(shape) ? TeeFlangeCentre(s) : s.d18 - s.tf / 2.0;
}

// The plate values as the shared section routines read them.
steelsect::SectionData SharedSection(const TorsionSection& s)
{
    steelsect::SectionData shared;
    shared.h = s.h;
    shared.d = s.webHeight;
    shared.b = s.b;
    shared.b2 = s.b2;
    shared.tw = s.tw;
    shared.tf = s.tf;
    shared.tf2 = s.tf2;
    shared.d17 = s.d17;
    shared.d18 = s.d18;
    shared.d19 = s.d19;
    shared.It = s.hostTorsion;
    shared.Iy = s.iy;
    shared.Iz = s.iz;
    shared.A = s.area;
    return shared;
}

// Iw and It from the shared routine (boxes take the host's It where it gives one), then the
// shear centre and asymmetry values of the family.
void FamilyConstants(int family, int shape, const TorsionSection& s, TorsionConstants& out)
{
    // Runs before the branches, as none of them sets Iw or It.
    const steelsect::TorsionConstants shared = steelsect::SectionTorsionConstants(
        static_cast<SHORT>(family), SharedSection(s), steelsect::BoxTorsion::HostWhenGiven);
    out.iw = shared.Iw;
    out.it = shared.It;
    if (family == 18) return UnequalFlanges(s, out);
    if (IsOneOf(family, {8, 19})) return Channel(s, out);
    // Doubly symmetric families keep a0 at zero and beta unset.
    if (IsOneOf(family, {11, 15, 14, 4, 10, 17})) return;
    if (IsOneOf(family, {6, 7, 20})) return Tee(s, out);
    HostTorsion(family, shape, s, out);
}

double Root(double x)
{
    // Clamping keeps a negative ratio from turning into NaN.
    return std::sqrt(std::max(x, 0.0));
}

}  // namespace

TorsionConstants SectionTorsionConstants(int family, int shape, const TorsionSection& s)
{
    TorsionConstants out;
    FamilyConstants(family, shape, s, out);
    out.ip = Root(Quotient(s.iy + s.iz, s.area));
    // Parallel-axis shift from the centroid to the shear centre. For a tee with a0 = 0.04, A =
    // 0.0058 and Iy + Iz = 2.4e-5, ip0 = 9.28e-6 + 2.4e-5 = 3.328e-5, so i0 = 0.0758 against ip =
    // 0.0643.
    out.ip0 = (out.b0 * out.b0 + out.a0 * out.a0) * s.area + s.iz + s.iy;
    out.i0 = Root(Quotient(out.ip0, s.area));
    return out;
}

}  // namespace steelru::formulas
