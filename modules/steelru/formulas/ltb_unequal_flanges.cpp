#include "modules/steelru/formulas/ltb_unequal_flanges.h"

#include <algorithm>
#include <cmath>

#include "modules/steelru/formulas/numeric.h"

namespace steelru::formulas {
namespace {

struct FlangeOrder {
    FlangesAB plates;
    double iA;
    double iB;
};

FlangeOrder OrderFlanges(const UnequalFlangeLtbInput& in)
{
    const FlangesAB ab = OrderFlangesAB(in.flanges);
    return {ab, FlangeSecondMoment(ab.a.b, ab.a.t), FlangeSecondMoment(ab.b.b, ab.b.t)};
}

struct CAndD {
    double c;
    double d;
};

// C and D by load position; shape 48 takes C from G = n(1 - n)(mu + 9.87) up to n = 0.9 and
// runs straight from there to the alpha-based C at n = 1.
std::optional<CAndD> LoadPositionCD(const UnequalFlangeLtbInput& in, const FlangeOrder& f, double n)
{
    const int t = in.loadPosition;
    const bool nearMid = t == 1 || t == 2 || t == 3;
    const bool atEnds = t == 0 || t == 4;
    const double d = nearMid ? 3.265 : (atEnds ? 2.247 : 4.315);
    const double cAlpha = (nearMid ? 0.0826 : (atEnds ? 0.1202 : 0.0253)) * in.alpha;
    if (!in.welded) return CAndD{cAlpha, d};
    // Each flange's second moment divides by itself: their product of small welded flanges
    // (120 x 8 and 100 x 8 mm: 7.7e-13 m^8) lies below any divisor guard.
    if (!IsDivisor(f.iA) || !IsDivisor(f.iB) || !IsDivisor(in.h)) return std::nullopt;
    const double q = in.lef / in.h;
    const double mu = 0.385 * in.torsion * (f.iA + f.iB) / f.iA / f.iB * q * q;
    const double gFactor = nearMid ? 0.33 : (atEnds ? 0.481 : 0.101);
    const auto cOfG = [&](double nn) { return gFactor * nn * (1.0 - nn) * (mu + 9.87); };
    if (n <= 0.9) return CAndD{cOfG(n), d};
    return CAndD{Interpolate(cOfG(0.9), cAlpha, 0.9, 1.0, n), d};
}

// Whether the moment compresses flange A, the flange on the fibre nearer the centroid: My > 0
// compresses fibre 1 (d18), My < 0 fibre 2. B's sign and the choice of phi1 or phi2 follow it, so
// a section written the other way up, its moment turned with it, gives the same factor.
bool CompressesFlangeA(double my, bool firstIsA)
{
    return firstIsA ? my > kAbsent : my < -kAbsent;
}

// B by load position, load level and whether flange A is compressed.
double FactorB(const UnequalFlangeLtbInput& in, bool aCompressed, double n, double delta)
{
    const int t = in.loadPosition;
    const bool upper = in.loadLevel == 1;
    if (t == 1 || t == 2 || t == 3 || t == 0 || t == 4) {
        const double value = n + ((t == 0 || t == 4) ? 1.145 : 0.734) * delta;
        if (aCompressed) return upper ? value - 1.0 : value;
        return upper ? 1.0 - value : -value;
    }
    return aCompressed ? delta : -delta;
}

double PhiB(bool aCompressed, double n, double phi1, double phi2)
{
    double phiB = 0.0;
    if (phi2 > 0.85) {
        phiB = aCompressed ? phi1 * (0.21 + 0.68 * (n / phi1 + (1.0 - n) / phi2)) : 0.68 + 0.21 * phi2;
    } else {
        phiB = aCompressed ? phi1 : phi2;
    }
    return std::clamp(phiB, 1e-6, 1.0);
}

}  // namespace

std::optional<UnequalFlangeLtb> UnequalFlangeLtbFactor(const UnequalFlangeLtbInput& in)
{
    if (!IsDivisor(in.h) || !IsDivisor(std::fabs(in.lef)) || !IsDivisor(in.iy) || !IsDivisor(in.ry)) {
        return std::nullopt;
    }
    const FlangeOrder f = OrderFlanges(in);
    if (!IsDivisor(f.iA + f.iB)) return std::nullopt;
    const double n = in.tee ? 1.0 : f.iA / (f.iA + f.iB);
    const std::optional<CAndD> cd = LoadPositionCD(in, f, n);
    if (!cd) return std::nullopt;
    const double bh = f.plates.a.b / in.h;
    const double delta = (2.0 * n - 1.0) * (0.47 - 0.035 * bh * (1.0 + bh - 0.072 * bh * bh));
    const bool aCompressed = CompressesFlangeA(in.my, f.plates.firstIsA);
    const double b = FactorB(in, aCompressed, n, delta);
    const double root = b * b + cd->c;
    if (root < 0.0) return std::nullopt;
    double psi = cd->d * (b + std::sqrt(root));
    if (in.tee && in.alpha < 40.0 && in.loadPosition != 5) psi *= 0.8 + 0.004 * in.alpha;
    const double common = (in.iz / in.iy) * psi * 2.0 * in.h / (in.lef * in.lef) * in.e / in.ry;
    const double phi1 = common * f.plates.a.arm;
    double phi2 = common * f.plates.b.arm;
    // phi2's reduction reads flange B's width, whichever fibre it lies on
    const double slenderness = BandRatio(in.lef, f.plates.b.b);
    if (n > 0.7 && slenderness >= 5.0 && slenderness <= 25.0) {
        phi2 = std::min(phi2 * (1.025 - 0.015 * slenderness), 0.95);
    }
    if (aCompressed && !IsDivisor(phi1)) return std::nullopt;
    if (!IsDivisor(phi2)) return std::nullopt;
    return UnequalFlangeLtb{b, cd->c, cd->d, psi, phi1, phi2, PhiB(aCompressed, n, phi1, phi2)};
}

}  // namespace steelru::formulas
