#include "common/steelsect/torsion_constants.h"

#include <cmath>

#include "common/codefw/calc/check_arithmetic.h"

namespace steelsect {
namespace {

using codefw::kMinDivisor;

// a/b, or 0 when |b| is at or below 1e-12.
double TorsionQuotient(double a, double b)
{
    return std::fabs(b) > kMinDivisor ? a / b : 0.0;
}

double Cubed(double x)
{
    return x * x * x;
}

// Warping constant of an I about its web.
double DoublySymmetricIw(const SectionData& s)
{
    return s.Iz * (s.h - s.tf) * (s.h - s.tf) / 4.0;
}

// Warping constant of a channel.
double ChannelIw(const SectionData& s)
{
    const double flange = s.b - s.tw;
    const double arm = (s.h - s.tf) / 2.0;
    const double sf = flange * s.tf * arm * arm + flange * Cubed(s.tf) / 12.0;
    const double ih = s.tw * Cubed(s.h) / 12.0;
    const double width = s.b - s.tw / 2.0;
    return width * width / 3.0 * TorsionQuotient(sf * sf + 2.0 * sf * ih, s.Iy);
}

// Thin-walled rolled box of wall t = tf over the centre lines b' and h'.
TorsionConstants RolledBox(const SectionData& s)
{
    const double t = s.tf;
    const double b = s.b - t;
    const double h = s.h - t;
    const double b2h2 = b * b * h * h;
    return {TorsionQuotient(b2h2 * (b - h) * (b - h) * t, 24.0 * (b + h)),
            2.0 * Cubed(t) * (b + h) / 3.0 + TorsionQuotient(4.0 * t * b2h2, 2.0 * (b + h))};
}

// Welded box of webs tw and flanges tf over b'' and h''.
TorsionConstants WeldedBox(const SectionData& s)
{
    const double b = s.b - s.tw;
    const double h = s.h - s.tf;
    const double b2h2 = b * b * h * h;
    const double skew = s.tw * b - s.tf * h;
    const double wall = s.tf * h + s.tw * b;
    // Over the wall area twice, never over its square: that of a small box is no zero.
    const double iw = TorsionQuotient(TorsionQuotient((s.tw * h + s.tf * b) * b2h2 * skew * skew, 24.0 * wall), wall);
    // A wall without thickness carries no shear flow.
    if (s.tw <= kMinDivisor || s.tf <= kMinDivisor) return {iw, 0.0};
    return {iw, TorsionQuotient(4.0 * b2h2, 2.0 * (s.d / s.tw + s.b / s.tf))};
}

TorsionConstants UnequalFlanges(const SectionData& s)
{
    const double hs = s.h - s.tf / 2.0 - s.tf2 / 2.0;
    const double i1 = Cubed(s.b) * s.tf / 12.0;
    const double i2 = Cubed(s.b2) * s.tf2 / 12.0;
    return {TorsionQuotient(i1 * i2 * hs * hs, i1 + i2),
            (s.d * Cubed(s.tw) + s.b2 * Cubed(s.tf2) + s.b * Cubed(s.tf)) / 3.0};
}

}  // namespace

TorsionConstants SectionTorsionConstants(SHORT family, const SectionData& s, BoxTorsion boxes)
{
    switch (family) {
    case 4:
    case 10: return {DoublySymmetricIw(s), s.It};
    case 17: return {DoublySymmetricIw(s), (2.0 * s.b * Cubed(s.tf) + s.d * Cubed(s.tw)) / 3.0};
    case 6:
    case 7:
    case 20: return {0.0, (Cubed(s.tw) * (s.h - s.tf) + s.b * Cubed(s.tf)) / 3.0};
    case 8: return {ChannelIw(s), s.It};
    case 19: return {ChannelIw(s), (2.0 * (s.b - s.tw) * Cubed(s.tf) + s.h * Cubed(s.tw)) / 3.0};
    case 11:
    case 15: {
        TorsionConstants box = RolledBox(s);
        if (boxes == BoxTorsion::HostWhenGiven && std::fabs(s.It) >= kHostTorsionGiven) box.It = s.It;
        return box;
    }
    case 14: return WeldedBox(s);
    case 18: return UnequalFlanges(s);
    case 1: return {0.0, s.It < kMinDivisor ? (s.b + s.h) * Cubed(s.tw) / 3.0 : s.It};
    default: return {0.0, s.It};
    }
}

}  // namespace steelsect
