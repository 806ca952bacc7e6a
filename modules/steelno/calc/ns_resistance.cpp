#include "modules/steelno/calc/ns_resistance.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/modulecore/one_of.h"
#include "modules/steelno/calc/ns_check_ratio.h"
#include "modules/steelno/calc/ns_material.h"

namespace steelno {
namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kNetSectionFactor = 0.9;
constexpr SHORT kShapeUnequalFlanges = 48;

bool IsPlasticClass(SHORT sectionClass)
{
    return sectionClass == 1 || sectionClass == 2;
}

// Fy/GammaM0: the design strength of the gross section.
double SectionStrength(const CODE_Result& r)
{
    return r.Fy / r.GammaM0;
}

// Fy/GammaM1: the design strength of an effective (class-4) section.
double EffectiveStrength(const CODE_Result& r)
{
    return r.Fy / r.GammaM1;
}

void ResistShear(NsPoint& p)
{
    CODE_Result& r = p.r;
    r.AvY = ShearAreaY(p);
    r.AvZ = ShearAreaZ(p);
    r.VdY = r.Fy / kSqrt3 * r.AvY / r.GammaM0;
    r.VdZ = r.Fy / kSqrt3 * r.AvZ / r.GammaM0;
}

// NplD, NuD on the net area, the tension and the compression resistances. A net-area factor
// that is no positive number leaves no tension resistance, and a point in tension is refused.
void ResistAxialForce(NsPoint& p)
{
    CODE_Result& r = p.r;
    const double A = p.sec.A;
    const double k = p.def.params.Anetto;
    const bool netFactorValid = std::isfinite(k) && k > codefw::kMinDivisor;
    if (!netFactorValid && p.forces.N < -codefw::kPresentMagnitude) p.Refuse(kReasonInvalidFactor);
    r.Fu = p.material.fu * ReduceUltimateStrengthForThickness(p);
    r.NplD = A * SectionStrength(r);
    r.NuD = netFactorValid ? kNetSectionFactor * k * A * r.Fu / r.GammaM2 : 0.0;
    r.NtD = r.NplD >= r.NuD ? r.NuD : r.NplD;
    r.NcD = r.SectionClass == 4 ? r.Aeff * EffectiveStrength(r) : r.NplD;
}

void ResistBending(CODE_Result& r)
{
    r.MplDY = r.WplY * SectionStrength(r);
    r.MplDZ = r.WplZ * SectionStrength(r);
    r.MelDY = r.WelY * SectionStrength(r);
    r.MelDZ = r.WelZ * SectionStrength(r);
    if (IsPlasticClass(r.SectionClass)) {
        r.MdY = r.MplDY;
        r.MdZ = r.MplDZ;
    } else if (r.SectionClass == 3) {
        r.MdY = r.MelDY;
        r.MdZ = r.MelDZ;
    } else if (r.SectionClass == 4) {
        r.MdY = r.WeffY * EffectiveStrength(r);
        r.MdZ = r.WeffZ * EffectiveStrength(r);
    }
}

// MVdY under Vz. The web families take the shear area off the modulus; a web without thickness
// cannot, and refuses the point where a moment My needs the value. A reduced moment is never
// negative: a shear at or above its resistance leaves none.
void ResistBendingUnderShearZ(NsPoint& p)
{
    CODE_Result& r = p.r;
    const double e = ShearUtilisation(p.forces.Vz, r.VdZ);
    if (!(e > kShearReductionStart)) return;
    const double rho = (2.0 * e - 1.0) * (2.0 * e - 1.0);
    if (modulecore::IsOneOf(r.SectionFamily, {4, 5, 8, 9, 10, 11, 14, 15, 17, 19, 21})) {
        const double W = IsPlasticClass(r.SectionClass) ? r.WplY : r.SectionClass == 3 ? r.WelY : r.WeffY;
        const double tw = p.sec.tw;
        if (!(tw > codefw::kMinDivisor)) {
            if (codefw::IsPresent(p.forces.My)) p.Refuse(kReasonInvalidSection);
            return;
        }
        r.MVdY = (W - rho * r.AvZ * r.AvZ / (4.0 * tw)) * SectionStrength(r);
    } else {
        r.MVdY = (1.0 - rho) * r.MdY;
    }
    r.MVdY = std::max(r.MVdY, 0.0);
}

// MVdZ under Vy, never negative either.
void ResistBendingUnderShearY(NsPoint& p)
{
    CODE_Result& r = p.r;
    const double e = ShearUtilisation(p.forces.Vy, r.VdY);
    if (!(e > kShearReductionStart)) return;
    r.MVdZ = std::max((1.0 - (2.0 * e - 1.0) * (2.0 * e - 1.0)) * r.MdZ, 0.0);
}

// Plastic moments reduced for the axial ratio n by family; never above the plastic moment nor
// below 0 (n at or above 1 leaves no moment).
void ReducePlasticMoments(NsPoint& p, double n)
{
    CODE_Result& r = p.r;
    const double A = p.sec.A;
    const double flanges = p.shape == kShapeUnequalFlanges ? p.sec.b * p.sec.tf + p.sec.b2 * p.sec.tf2
                                                             : 2.0 * p.sec.b * p.sec.tf;
    const double aw = codefw::QuotientOrZero(A - flanges, A);
    const double af = codefw::QuotientOrZero(A - 2.0 * p.sec.h * p.sec.tw, A);
    const double a = std::min(aw, 0.5);
    r.MNdY = r.MplDY * (1.0 - n * n);
    r.MNdZ = r.MplDZ * (1.0 - n * n);
    if (modulecore::IsOneOf(r.SectionFamily, {4, 10, 17})) {
        r.MNdY = r.MplDY * (1.0 - n) / (1.0 - 0.5 * a);
        // kept: up to n = a the web carries N and MNdZ stays MplDZ(1 - n^2)
        if (n > a) r.MNdZ = r.MplDZ * (1.0 - ((n - a) / (1.0 - a)) * ((n - a) / (1.0 - a)));
    } else if (modulecore::IsOneOf(r.SectionFamily, {11, 15, 21})) {
        r.MNdY = r.MplDY * (1.0 - n) / (1.0 - 0.5 * a);
        r.MNdZ = r.MplDZ * (1.0 - n) / (1.0 - 0.5 * std::min(af, 0.5));
    } else if (modulecore::IsOneOf(r.SectionFamily, {13, 16})) {
        r.MNdY = 1.04 * r.MplDY * (1.0 - std::pow(n, 1.7));
        r.MNdZ = 1.04 * r.MplDZ * (1.0 - std::pow(n, 1.7));
    }
    r.MNdY = std::max(std::min(r.MNdY, r.MplDY), 0.0);
    r.MNdZ = std::max(std::min(r.MNdZ, r.MplDZ), 0.0);
}

void ResistBendingWithAxialForce(NsPoint& p)
{
    CODE_Result& r = p.r;
    switch (r.SectionClass) {
    case 1:
    case 2: ReducePlasticMoments(p, DemandRatio(p, p.forces.N, AxialResistance(p))); break;
    case 3:
        r.MNdY = r.MelDY;
        r.MNdZ = r.MelDZ;
        break;
    case 4:
        r.MNdY = r.WeffY * EffectiveStrength(r);
        r.MNdZ = r.WeffZ * EffectiveStrength(r);
        break;
    default: break;
    }
}

}  // namespace

void ComputeSectionResistances(NsPoint& p)
{
    ResistShear(p);
    ResistAxialForce(p);
    ResistBending(p.r);
    ResistBendingUnderShearZ(p);
    ResistBendingUnderShearY(p);
    ResistBendingWithAxialForce(p);
}

}  // namespace steelno
