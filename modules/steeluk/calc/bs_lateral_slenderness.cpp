#include "modules/steeluk/calc/bs_lateral_slenderness.h"

#include <cmath>
#include <limits>

#include "common/modulecore/physical_range.h"
#include "common/steelsect/flange_sides.h"

namespace steeluk {
namespace {

using std::pow;
using std::sqrt;

constexpr double kNoLateralNumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kTeeAxesMargin = 1e-6;

// a / b where b must be above 0: no number otherwise, so the caller refuses the result. The
// divisor is one quantity (a length, an area, a section constant) or a ratio, never a product:
// a product of the small quantities of a real section (A^2 H, Iz J) falls below any zero.
double OverPositive(double a, double b) { return b > modulecore::kZeroQuantity ? a / b : kNoLateralNumber; }

double GammaOfAxes(const steelsect::SectionData& s) { return 1.0 - OverPositive(s.Iz, s.Iy); }

// S / (A hs), the modulus over the area and the lever arm: a ratio.
double ModulusOverAreaArm(const LateralSection& in, double hs) { return OverPositive(OverPositive(in.SplY, in.s->A), hs); }

// u and x of the I family over the distance hs between the flange centroids.
void UxOfI(const LateralSection& in, double hs, LateralSlenderness& out)
{
    const steelsect::SectionData& s = *in.s;
    const double ratio = ModulusOverAreaArm(in, hs);
    out.u = pow(4.0 * ratio * ratio * GammaOfAxes(s), 0.25);
    out.x = 0.566 * hs * sqrt(OverPositive(s.A, in.J));
}

// u and x of the channels: with w = H / (Iz hs^2), u^4 = (S / (A hs))^2 gamma / w and
// x = 1.132 hs sqrt(w A / J), the forms S^2 Iz gamma / (A^2 H) and 1.132 sqrt(A H / (Iz J)).
void UxOfChannel(const LateralSection& in, double hs, LateralSlenderness& out)
{
    const steelsect::SectionData& s = *in.s;
    const double w = OverPositive(OverPositive(OverPositive(in.H, s.Iz), hs), hs);
    const double ratio = ModulusOverAreaArm(in, hs);
    out.u = pow(OverPositive(ratio * ratio * GammaOfAxes(s), w), 0.25);
    out.x = 1.132 * hs * sqrt(w * OverPositive(s.A, in.J));
}

void RuleV1(const LateralSection& in, LateralSlenderness& out)
{
    const double q = OverPositive(in.lambda, out.x);
    out.v = 1.0 / pow(1.0 + 0.05 * q * q, 0.25);
}

// Tees: the flange from B, T and the distance dt of its fibre, the web from h and tw; psi is
// positive where the flange is the compressed side. The flange lies on the side of the nearer
// fibre, whichever the member is written with.
void RuleV2(const LateralSection& in, double hs, LateralSlenderness& out)
{
    const steelsect::SectionData& s = *in.s;
    const bool flangeOnTop = steelsect::TeeFlangeOnTop(s, in.shape);
    const double B = s.b, T = s.tf, dt = flangeOnTop ? s.d18 : s.d19;
    const double yf = dt - T / 2.0;
    const double K = B * B * B * T * yf / 12.0 + B * T * yf * yf * yf + s.tw * (pow(dt - T, 4) - pow(s.h - dt, 4)) / 4.0;
    double psi = OverPositive(2.0 * yf - OverPositive(K, s.Iy), hs);
    const bool flangeCompressed = (in.compressedFlange == 1) == flangeOnTop;
    if (!flangeCompressed) psi = -psi;
    const double q = OverPositive(in.lambda, out.x);
    const double warping = OverPositive(OverPositive(OverPositive(4.0 * in.H, s.Iz), hs), hs);
    out.v = 1.0 / sqrt(psi + sqrt(0.05 * q * q + warping + psi * psi));
}

// Monosymmetric I: the compressed flange (c) and the other one (o).
void RuleV3(const LateralSection& in, double hs, LateralSlenderness& out)
{
    const steelsect::SectionData& s = *in.s;
    const bool upper = in.compressedFlange == 1;
    const double Bc = upper ? s.b : s.b2, Tc = upper ? s.tf : s.tf2, dc = upper ? s.d18 : s.d19;
    const double Bo = upper ? s.b2 : s.b, To = upper ? s.tf2 : s.tf, dO = upper ? s.d19 : s.d18;
    const double Ic = Bc * Bc * Bc * Tc / 12.0, Io = Bo * Bo * Bo * To / 12.0;
    const double yc = dc - Tc / 2.0, yo = dO - To / 2.0;
    const double D = Ic * yc - Io * yo;
    const double K = D + Bc * Tc * yc * yc * yc - Bo * To * yo * yo * yo +
                     s.tw * (pow(yc - Tc / 2.0, 4) - pow(yo - To / 2.0, 4)) / 4.0;
    const double psi = OverPositive(OverPositive(2.0 * D, Ic + Io) - OverPositive(K, s.Iy), hs);
    const double N = OverPositive(Ic, Ic + Io);
    const double q = OverPositive(in.lambda, out.x);
    out.v = 1.0 / sqrt(psi + sqrt(4.0 * N * (1.0 - N) + 0.05 * q * q + psi * psi));
}

void FinishUxv(const LateralSection& in, LateralSlenderness& out)
{
    out.lambdaLT = out.u * out.v * in.lambda * sqrt(in.betaW);
}

LateralSlenderness Angles(const LateralSection& in)
{
    if (in.shape == 1 || in.shape == 3 || in.shape == 4) return {LateralRule::NoCheckShape};
    const steelsect::SectionData& s = *in.s;
    const double phiB = sqrt(OverPositive(in.ZelY, s.A) * OverPositive(in.ZelY, in.J) * GammaOfAxes(s));
    return {LateralRule::SlendernessAlways, 0.0, 0.0, 0.0, 2.25 * sqrt(phiB * in.lambda)};
}

LateralSlenderness HollowSections(const LateralSection& in)
{
    const steelsect::SectionData& s = *in.s;
    if (!(OverPositive(s.h, s.b) > 1.0)) return {LateralRule::NoCheck};
    const double gamma = GammaOfAxes(s) * (1.0 - OverPositive(in.J, 2.6 * s.Iy));
    const double phiB = sqrt(OverPositive(in.SplY, s.A) * OverPositive(in.SplY, in.J) * gamma);
    return {LateralRule::Slenderness, 0.0, 0.0, 0.0, 2.25 * sqrt(phiB * in.lambda * in.betaW)};
}

LateralSlenderness Tees(const LateralSection& in)
{
    const steelsect::SectionData& s = *in.s;
    // Bent about its weaker axis (Iz at or above Iy) a tee does not buckle laterally; the margin is
    // a share of Iy, so that a small tee stronger about y is checked.
    if (!(s.Iy - s.Iz >= kTeeAxesMargin * s.Iy)) return {LateralRule::NoCheck};
    LateralSlenderness out{LateralRule::SlendernessAlways};
    const double hs = s.h - s.tf / 2.0;
    UxOfI(in, hs, out);
    RuleV2(in, hs, out);
    FinishUxv(in, out);
    return out;
}

}  // namespace

LateralSlenderness LateralTorsionalSlenderness(const LateralSection& in)
{
    const steelsect::SectionData& s = *in.s;
    LateralSlenderness out{LateralRule::Slenderness};
    switch (in.family) {
    case 1: return Angles(in);
    case 4:
    case 10:
    case 17:
        UxOfI(in, s.h - s.tf, out);
        RuleV1(in, out);
        break;
    case 8:
    case 9:
    case 19:
        UxOfChannel(in, s.h - s.tf, out);
        RuleV1(in, out);
        break;
    case 6:
    case 7:
    case 20: return Tees(in);
    case 11:
    case 14:
    case 15: return HollowSections(in);
    case 13:
    case 16: return {LateralRule::NoCheck};
    case 18: {
        const double hs = s.h - s.tf / 2.0 - s.tf2 / 2.0;
        UxOfI(in, hs, out);
        RuleV3(in, hs, out);
        break;
    }
    default: return {LateralRule::NoFamilyRule};
    }
    FinishUxv(in, out);
    return out;
}

}  // namespace steeluk
