#include "modules/steeljp/calc/lateral_torsional_buckling.h"

#include <cmath>

#include "modules/steeljp/calc/calc_constants.h"
#include "modules/steeljp/calc/check_input.h"
#include "modules/steeljp/calc/classification.h"
#include "modules/steeljp/tables/value_ids.h"

namespace steeljp {
namespace {

constexpr double kMaxC = 2.3;
constexpr double kUniformC = 1.0;
constexpr double kUniformPlasticLimit = 0.3;
constexpr double kLtbInelasticReduction = 0.4;
constexpr double kElasticDivisor = 2.17;
constexpr double kElasticLimitStress = 0.6;  // eLamB = 1 / sqrt(0.6)

// Moment ratio of the segment: the smaller end moment over the larger, sign reversed.
double MomentRatio(double M1, double M2)
{
    if (!IsPresent(M1) && !IsPresent(M2)) return 0.0;
    double r = IsPresent(M2) ? M1 / M2 : M2 / M1;
    if (std::fabs(r) > 1.0) r = 1.0 / r;
    return -r;
}

// Me = C sqrt(pi⁴ E Iz E Iw / lb⁴ + pi² E Iz G It / lb²); 0 when the root is not positive.
double ElasticBucklingMoment(double C, double Iz, const WarpingTorsion& wt, double lb)
{
    const double EIz = kYoungModulus * Iz;
    const double lb2 = lb * lb;
    const double root = kPiFourth * EIz * kYoungModulus * wt.Iw / (lb2 * lb2) +
                        kPiSquared * EIz * kShearModulus * wt.It / lb2;
    return root > 0.0 ? C * std::sqrt(root) : 0.0;
}

// Every section has a torsion constant above 0; Iz (flag 1) enters Me directly.
bool LtbSectionUsable(SHORT family, const SectionValues& sec, const WarpingTorsion& wt)
{
    return LtbSectionValuesPositive(family, sec) && wt.It > kMinDivisor && wt.Iw >= 0.0 && sec.flag1.Iz > kMinDivisor;
}

bool WithoutLateralBuckling(SHORT family)
{
    return IsFamily(family, {0, 1, 2, 12, 13, 16});
}

}  // namespace

MomentGradient MomentGradientFactor(double M1, double M2, SHORT loadType)
{
    const double r = MomentRatio(M1, M2);
    // A vanishing ratio takes C = 1 (not 1.75): kept as specified, on the safe side.
    if (loadType != 0 || std::fabs(r) <= kPresent) return {kUniformC, kUniformPlasticLimit};
    const double C = 1.75 + 1.05 * r + 0.3 * r * r;
    return {C > kMaxC ? kMaxC : C, 0.6 + 0.3 * r};
}

double ElasticLimitSlenderness()
{
    return 1.0 / std::sqrt(kElasticLimitStress);
}

LtbStress LtbAllowableStress(double F, double lamB, double pLamB)
{
    const double eLamB = ElasticLimitSlenderness();
    const double nu = kSafetyFactor + (2.0 / 3.0) * (lamB / eLamB) * (lamB / eLamB);
    if (lamB <= pLamB) return {F / nu, nu};
    if (lamB <= eLamB) return {(1.0 - kLtbInelasticReduction * (lamB - pLamB) / (eLamB - pLamB)) * F / nu, nu};
    return {F / (lamB * lamB) / kElasticDivisor, nu};
}

void LtbAllowable(CheckState& state)
{
    CODE_Result& res = state.res;
    if (state.def.latBuckType == 0 || (res.flags & kFlagNoLateralBuckling) != 0 || !IsPresent(state.force.My)) return;
    if (WithoutLateralBuckling(res.family)) {
        res.flags |= kFlagNoLateralBuckling;
        return;
    }
    const WarpingTorsion wt = LtbSectionProperties(res.family, state.sec);
    if (!LtbSectionUsable(res.family, state.sec, wt)) {
        state.check.Fail(NotCheckable::LtbSection);
        return;
    }
    res.Iw = wt.Iw;
    res.It = wt.It;
    res.eLamB = ElasticLimitSlenderness();
    const bool upper = res.compFlange == 1;
    const double M1 = state.in.GetValue(upper ? kValueUpperM1 : kValueLowerM1);
    const double M2 = state.in.GetValue(upper ? kValueUpperM2 : kValueLowerM2);
    const MomentGradient g = MomentGradientFactor(M1, M2, state.def.loadType);
    res.C = g.C;
    res.pLamB = g.pLamB;
    if (!(res.lb > kMinDivisor)) {
        state.check.Fail(NotCheckable::LateralBuckling);
        return;
    }
    res.Me = ElasticBucklingMoment(res.C, state.sec.flag1.Iz, wt, res.lb);
    // The yield moment of the compressed side, F·Wy, as AIJ-ASD 05 defines lamB.
    const double yieldMoment = res.F * res.Wy;
    if (!(res.Me > kMinDivisor)) {
        state.check.Fail(NotCheckable::LateralBuckling);
        return;
    }
    res.lamB = std::sqrt(yieldMoment / res.Me);
    const LtbStress s = LtbAllowableStress(res.F, res.lamB, res.pLamB);
    res.nuB = s.nu;
    res.fbY = s.fb;
}

}  // namespace steeljp
