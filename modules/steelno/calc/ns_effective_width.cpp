// Effective widths of the slender plates: the plate buckling factor, the reduction factor rho and
// the ineffective strips of the flanges and of the web.
#include <algorithm>
#include <cmath>

#include "common/steelsect/section_groups.h"
#include "modules/steelno/calc/ns_effective_section.h"

namespace steelno {
namespace {

constexpr double kWidthLimitSlenderness = 0.673;
constexpr double kWidthMinThickness = 1e-12;

bool IsChannelFamily(SHORT family)
{
    return family == 8 || family == 19;
}

void ChannelFlangeStrips(const EffectiveSectionInput& in, double psi, double kSigma, FlangeWidths& w)
{
    const double rho1 = ComputeReductionFactorRho(in.epsilon, kSigma, in.cf, in.tf);
    const double rho2 = ComputeReductionFactorRho(in.epsilon, kSigma, in.cf2, in.tf2);
    // The tips (y- side) are compressed when the moment about the shifted axis is negative; the
    // modulus takes the same side (EffectiveSectionProperties).
    const double moment = in.Mz + in.N * in.eNzAxial;
    if (psi == 1.0) {
        w.p = in.b - w.a / 2.0;
    } else if (moment < 0.0) {
        w.a = in.dyMinus * (1.0 - rho1);
        w.d = in.dyMinus * (1.0 - rho2);
        w.p = in.b - w.a / 2.0;
    } else {
        // The root compressed, the tip in tension: the strip ends at the neutral axis.
        const double kRoot = std::max(23.8, 1.7 - 5.0 * psi + 17.1 * psi * psi);
        const double rhoRoot = ComputeReductionFactorRho(in.epsilon, kRoot, in.cf, in.tf);
        w.a = in.dyPlus * (1.0 - rhoRoot);
        w.d = w.a;
        w.p = in.dyPlus - w.a / 2.0;
    }
    w.c = 0.0;
    w.e = 0.0;
}

}  // namespace

double ComputeBucklingFactorKsigma(double psi, SHORT outstand)
{
    if (outstand != 0) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    if (psi > -1.0) return 16.0 / (std::sqrt((1.0 + psi) * (1.0 + psi) + 0.112 * (1.0 - psi) * (1.0 - psi)) + (1.0 + psi));
    return 5.98 * (1.0 - psi) * (1.0 - psi);
}

double ComputeReductionFactorRho(double epsilon, double kSigma, double c, double t)
{
    // Nothing of a plate without width or thickness can buckle.
    if (!(c > 0.0) || !(t > kWidthMinThickness)) return 1.0;
    const double lambdaP = (c / t) / (28.4 * epsilon * std::sqrt(kSigma));
    if (!(lambdaP > kWidthLimitSlenderness)) return 1.0;
    // Capped: just above 0.673 the formula gives more than the whole width.
    return std::min(1.0, (lambdaP - 0.22) / (lambdaP * lambdaP));
}

FlangeWidths FlangeEffectiveWidths(const EffectiveSectionInput& in, double psi)
{
    const SHORT outstand = steelsect::IsInternalFlangeFamily(in.family) ? 0 : 1;
    const double kSigma = ComputeBucklingFactorKsigma(psi, outstand);
    FlangeWidths w;
    w.a = (1.0 - ComputeReductionFactorRho(in.epsilon, kSigma, in.cf, in.tf)) * in.cf;
    w.c = w.a;
    w.d = (1.0 - ComputeReductionFactorRho(in.epsilon, kSigma, in.cf2, in.tf2)) * in.cf2;
    w.e = w.d;
    if (IsChannelFamily(in.family)) {
        ChannelFlangeStrips(in, psi, kSigma, w);
    } else if (in.family == 5) {
        w.p = in.b / 2.0 - w.a / 2.0;
        w.a *= 2.0;
        w.c *= 2.0;
        w.d *= 2.0;
        w.e *= 2.0;
    } else if (steelsect::IsInternalFlangeFamily(in.family)) {
        w.c = 0.0;
        w.e = 0.0;
    }
    return w;
}

WebWidth WebEffectiveWidth(const EffectiveSectionInput& in, SHORT plate, double psi, double sigmaA, double sigmaB)
{
    const bool web = plate == 1;
    const double width = web ? in.dw : in.cf;
    const double t = web ? in.tw : in.tf;
    const double rho = ComputeReductionFactorRho(in.epsilon, ComputeBucklingFactorKsigma(psi, 0), width, t);
    WebWidth w;
    double fromB = 0.0;
    if (psi >= 0.0) {
        const double beff = rho * width;
        const double atMoreCompressed = 2.0 * beff / (5.0 - psi);
        w.hw = width - beff;
        fromB = (sigmaB <= sigmaA ? beff - atMoreCompressed : atMoreCompressed) + w.hw / 2.0;
    } else {
        const double beff = rho * width / (1.0 - psi);
        w.hw = width - beff - width * (-psi) / (1.0 - psi);
        fromB = sigmaB <= sigmaA ? width - 0.4 * beff - w.hw / 2.0 : w.hw / 2.0 + 0.4 * beff;
    }
    w.zw = fromB + (web ? in.webStart : in.flangeStart);
    return w;
}

}  // namespace steelno
