#include "modules/steeluk/calc/bs_shear_buckling.h"

#include <cmath>

#include "common/modulecore/physical_range.h"
#include "modules/steeluk/calc/bs_reasons.h"

namespace steeluk {
namespace {

using modulecore::IsPositiveQuantity;

constexpr double kNoStiffenerPanel = 1e6;  // m: the panel of a web without intermediate stiffeners

bool IsWeldedWeb(SHORT family)
{
    return family == 10 || family == 14 || family == 15 || (family >= 17 && family <= 19);
}

// qcr from the web slenderness lambdaw.
double CriticalShearStrength(SHORT family, double py, double lambdaW)
{
    const double qy = 0.6 * py;
    if (!IsWeldedWeb(family)) return lambdaW <= 0.9 ? qy : qy * 0.9 / lambdaW;
    if (lambdaW <= 0.8) return qy;
    if (lambdaW <= 1.25) return qy * (13.48 - 5.6 * lambdaW) / 9.0;
    return qy * 0.9 / lambdaW;
}

// The elastic critical shear strength qe (Pa) of a panel of aspect ratio alpha.
double ElasticShearStrength(double webRatio, double alpha)
{
    const double shape = alpha > 1.0 ? 1.0 + 0.75 / (alpha * alpha) : 0.75 + 1.0 / (alpha * alpha);
    const double k = 1000.0 / webRatio;
    return k * k * shape * 1e6;
}

// B T (c - T/2)^2 + B T^3 / 12: one flange about the axis at distance c of its outer face.
double FlangeSecondMoment(double B, double T, double c)
{
    const double arm = c - T / 2.0;
    return B * T * arm * arm + B * T * T * T / 12.0;
}

// The elastic modulus of the flanges alone; 0 without a fibre distance.
double FlangeModulus(SHORT family, const steelsect::SectionData& s)
{
    if (family == 18) {
        const double c = std::fmax(s.d18, s.d19);
        if (!IsPositiveQuantity(c)) return 0.0;
        return (FlangeSecondMoment(s.b, s.tf, s.d18) + FlangeSecondMoment(s.b2, s.tf2, s.d19)) / c;
    }
    if (!IsPositiveQuantity(s.d18)) return 0.0;
    return 2.0 * FlangeSecondMoment(s.b, s.tf, s.d18) / s.d18;
}

}  // namespace

void ShearBuckling(BsPoint& p)
{
    CODE_Result& r = p.r;
    const double d = r.WebRatio * p.sec.tw;
    if (!IsPositiveQuantity(r.WebRatio) || !IsPositiveQuantity(d)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    const double member = p.in.GetMemberLength();
    const double panel = p.in.GetSegmentLength();
    const double a = panel != member ? panel : kNoStiffenerPanel;
    if (!IsPositiveQuantity(a)) {
        p.Refuse(kReasonBucklingLength);
        return;
    }
    const double qe = ElasticShearStrength(r.WebRatio, a / d);
    const double lambdaW = std::sqrt(0.6 * r.Py / qe);
    r.Vb = CriticalShearStrength(r.SectionFamily, r.Py, lambdaW) * r.AvZ;
    const double fvz = std::fabs(p.forces.Fvz);
    if (r.FlangeClass == 4 || r.Element3Class == 4) {
        if (fvz > 0.6 * r.Vb) r.Flags |= kFlagSlenderWebShear;
        return;
    }
    if (fvz <= 0.6 * r.Vb) return;
    const double zf = FlangeModulus(r.SectionFamily, p.sec);
    if (!IsPositiveQuantity(zf)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    // The flanges alone carry the moment at both fibres: the web is taken by the shear.
    r.McY1 = r.Py * zf;
    r.McY2 = r.McY1;
}

}  // namespace steeluk
