#include "modules/steelru/formulas/torsion_constants.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/formulas/flange_pair.h"
#include "modules/steelru/formulas/numeric.h"

namespace steelru::formulas {
namespace {

double Quotient(double numerator, double denominator)
{
    if (std::fabs(denominator) <= kZeroDivisor) return 0.0;
    return numerator / denominator;
}

double Cube(double x)
{
    return x * x * x;
}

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
    out.iw = Quotient(i1 * i2 * d * d, i1 + i2);
    out.it = (s.b * Cube(s.tf) + s.b2 * Cube(s.tf2) + s.webHeight * Cube(s.tw)) / 3.0;
    out.beta = Quotient(s.tf * s.b * Cube(a) + s.iz * out.a0 - s.tf2 * s.b2 * Cube(e) +
                            s.tw * (std::pow(a, 4) - std::pow(e, 4)) / 4.0,
                        s.iy);
}

void Channel(int family, const TorsionSection& s, TorsionConstants& out)
{
    const double hf = (s.h - s.tf) / 2.0;
    const double flange = s.tf * (s.b - s.tw) * hf * hf + Cube(s.tf) * (s.b - s.tw) / 12.0;
    const double web = s.tw * Cube(s.h) / 12.0;
    const double e = s.d17 - s.tw / 2.0;
    const double bf = s.b - s.tw / 2.0;
    out.iw = Quotient(bf * bf / 3.0 * (2.0 * flange * web + flange * flange), s.iy);
    out.a0 = Quotient(bf * flange, s.iy) + e;
    out.it = family == 8 ? s.hostTorsion
                         : (2.0 * (s.b - s.tw) * Cube(s.tf) + s.h * Cube(s.tw)) / 3.0;
    out.beta = Quotient((s.tw * s.h * e * e + web) * e + (2.0 * e - bf) * flange +
                            s.tf * (std::pow(e, 4) - std::pow(bf - e, 4)) / 2.0,
                        s.iz);
}

void RolledBox(const TorsionSection& s, TorsionConstants& out)
{
    const double bw = s.b - s.tf;
    const double hw = s.h - s.tf;
    const double t = s.tf;
    out.iw = Quotient(bw * bw * hw * hw * (bw - hw) * (bw - hw) * t, 24.0 * (bw + hw));
    const double perimeter = 2.0 * bw + 2.0 * hw;
    if (std::fabs(s.hostTorsion) >= kAbsent) {
        out.it = s.hostTorsion;
    } else {
        out.it = Cube(t) * perimeter / 3.0 + Quotient(4.0 * bw * bw * hw * hw * t, perimeter);
    }
}

void WeldedBox(const TorsionSection& s, TorsionConstants& out)
{
    const double bw = s.b - s.tw;
    const double hw = s.h - s.tf;
    const double q = s.tw * bw - s.tf * hw;
    const double sum = s.tf * hw + s.tw * bw;
    out.iw = Quotient((s.tw * hw + s.tf * bw) * bw * bw * hw * hw * q * q, 24.0 * sum * sum);
    // a wall without thickness carries no shear flow
    if (s.tw <= kZeroDivisor || s.tf <= kZeroDivisor) return;
    out.it = Quotient(4.0 * bw * bw * hw * hw, 2.0 * (s.webHeight / s.tw + s.b / s.tf));
}

void DoublySymmetric(int family, const TorsionSection& s, TorsionConstants& out)
{
    out.iw = (s.h - s.tf) * (s.h - s.tf) * s.iz / 4.0;
    out.it = family == 17 ? (2.0 * s.b * Cube(s.tf) + s.webHeight * Cube(s.tw)) / 3.0 : s.hostTorsion;
}

void Tee(int family, const TorsionSection& s, TorsionConstants& out)
{
    const double a = s.d18 - s.tf / 2.0;
    const double g = s.h - s.tf / 2.0 - a;
    out.it = ((s.h - s.tf) * Cube(s.tw) + s.b * Cube(s.tf)) / 3.0;
    out.beta = Quotient(s.tw * (std::pow(a, 4) - std::pow(g, 4)) / 4.0 + s.tf * s.b * Cube(a) + s.iz * a, s.iy);
    out.iw = 0.0;
    out.a0 = family == 6 ? s.d19 - s.tf / 2.0 : s.d18 - s.tf / 2.0;
}

// Angles, tubes, solids and the rest: no warping, It from the host.
void HostTorsion(int family, int shape, const TorsionSection& s, TorsionConstants& out)
{
    out.iw = 0.0;
    out.it = s.hostTorsion;
    out.fromHost = true;
    if (family == 1) {
        if (out.it < 1e-12) out.it = (s.h * Cube(s.tw) + s.b * Cube(s.tw)) / 3.0;
        out.a0 = s.d17 - s.tf / 2.0;
        if (s.d19 - s.tf / 2.0 == out.a0) out.b0 = s.d19 - s.tf / 2.0;
    }
    if (family == 3) out.a0 = s.d18 - s.tf / 2.0;
    if (IsOneOf(shape, {69, 70, 82, 83})) out.a0 = s.d19 - s.tf / 2.0;
}

void FamilyConstants(int family, int shape, const TorsionSection& s, TorsionConstants& out)
{
    if (family == 18) return UnequalFlanges(s, out);
    if (IsOneOf(family, {8, 19})) return Channel(family, s, out);
    if (IsOneOf(family, {11, 15})) return RolledBox(s, out);
    if (family == 14) return WeldedBox(s, out);
    if (IsOneOf(family, {4, 10, 17})) return DoublySymmetric(family, s, out);
    if (IsOneOf(family, {6, 7, 20})) return Tee(family, s, out);
    HostTorsion(family, shape, s, out);
}

double Root(double x)
{
    return std::sqrt(std::max(x, 0.0));
}

}  // namespace

TorsionConstants SectionTorsionConstants(int family, int shape, const TorsionSection& s)
{
    TorsionConstants out;
    FamilyConstants(family, shape, s, out);
    out.ip = Root(Quotient(s.iy + s.iz, s.area));
    out.ip0 = (out.b0 * out.b0 + out.a0 * out.a0) * s.area + s.iz + s.iy;
    out.i0 = Root(Quotient(out.ip0, s.area));
    return out;
}

}  // namespace steelru::formulas
