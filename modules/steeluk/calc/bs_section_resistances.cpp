// The resistances of the cross-section at the point: shear capacities with the net shear area,
// the axial resistances, the elastic and plastic moment capacities with their reduction for high
// shear, and the moment factors and governing moments the member checks use.
#include <cmath>
#include <optional>

#include "common/codefw/calc/check_arithmetic.h"
#include "common/modulecore/physical_range.h"
#include "modules/steeluk/calc/bs_moment_factors.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_shear_areas.h"
#include "modules/steeluk/calc/bs_shear_buckling.h"
#include "modules/steeluk/calc/bs_steps.h"

namespace steeluk {
namespace {

using modulecore::IsPositiveQuantity;

constexpr double kCapFactor = 1.2;  // moment capacity at most 1.2 py Z

// A net-area factor is a share of the gross area: above 0 and at most 1.
bool IsAreaShare(double factor) { return IsPositiveQuantity(factor) && factor <= 1.0; }

// (2 |F| / Pv - 1)^2, at most 1; 0 where no capacity (no high shear then).
double ShearReduction(double force, double capacity)
{
    if (capacity <= codefw::kMinDivisor) return 0.0;
    const double q = 2.0 * std::fabs(force) / capacity - 1.0;
    const double rho = q * q;
    return rho > 1.0 ? 1.0 : rho;
}

bool HighShear(double force, double capacity)
{
    return std::fabs(capacity) > codefw::kPresentMagnitude && std::fabs(force) > codefw::kPresentMagnitude &&
           std::fabs(force) > 0.6 * capacity;
}

// Ke of the net shear area by py.
double NetAreaFactorKe(double py)
{
    if (py <= 275e6) return 1.2;
    if (py <= 355e6) return 1.1;
    return 1.0;
}

// The moduli and the shear of one bending axis; fibre 1 and 2 of its elastic moduli.
struct AxisBending {
    double I, d1, d2;   // second moment, fibre distances
    double S, Z;        // plastic modulus, elastic modulus
    double Seff, Zeff;  // of the semi-compact and the slender section
    double Sv, rho;     // shear-area modulus and its reduction
    bool highShear;
};

struct AxisCapacities {
    double Me1, Me2, Mc1, Mc2;
};

void Cap(AxisCapacities& c)
{
    if (c.Mc1 > kCapFactor * c.Me1) c.Mc1 = kCapFactor * c.Me1;
    if (c.Mc2 > kCapFactor * c.Me2) c.Mc2 = kCapFactor * c.Me2;
}

// Class 1 and 2: py S, reduced by py Sv rho under high shear; at most 1.2 Me.
void PlasticCapacity(double py, const AxisBending& a, AxisCapacities& c)
{
    c.Mc1 = c.Mc2 = py * a.S;
    Cap(c);
    if (!a.highShear) return;
    c.Mc1 = c.Mc2 = py * (a.S - a.Sv * a.rho);
    if (c.Mc1 >= codefw::kPresentMagnitude) Cap(c);
}

// Class 3: py Seff where it exceeds Z, else the elastic capacities.
void SemiCompactCapacity(double py, const AxisBending& a, AxisCapacities& c)
{
    const bool effective = a.Seff > a.Z;
    if (effective) {
        c.Mc1 = c.Mc2 = py * a.Seff;
        Cap(c);
    }
    if (!a.highShear) return;
    if (effective) {
        c.Mc1 = c.Mc2 = py * (a.Seff - a.Sv * a.rho);
    } else {
        c.Mc1 = py * (codefw::QuotientOrZero(a.I, a.d1) - a.Sv * a.rho);
        c.Mc2 = py * (codefw::QuotientOrZero(a.I, a.d2) - a.Sv * a.rho);
    }
    if (c.Mc1 >= codefw::kPresentMagnitude) Cap(c);
}

// Class 4: py Zeff, reduced by py Sv rho / 1.5 under high shear; no cap.
void SlenderCapacity(double py, const AxisBending& a, AxisCapacities& c)
{
    c.Mc1 = c.Mc2 = py * a.Zeff;
    if (a.highShear) c.Mc1 = c.Mc2 = py * (a.Zeff - a.Sv * a.rho / 1.5);
}

// The capacities of one axis by class; none for a class outside 1..4.
std::optional<AxisCapacities> MomentCapacities(SHORT sectionClass, double py, const AxisBending& a)
{
    // An elastic capacity without a fibre distance is none: a moment on it is not checkable.
    AxisCapacities c{py * codefw::QuotientOrZero(a.I, a.d1), py * codefw::QuotientOrZero(a.I, a.d2), 0.0, 0.0};
    c.Mc1 = c.Me1;
    c.Mc2 = c.Me2;
    if (sectionClass == 1 || sectionClass == 2)
        PlasticCapacity(py, a, c);
    else if (sectionClass == 3)
        SemiCompactCapacity(py, a, c);
    else if (sectionClass == 4)
        SlenderCapacity(py, a, c);
    else
        return std::nullopt;
    return c;
}

void MomentFactors(BsPoint& p)
{
    CODE_Result& r = p.r;
    GoverningMoments(p);
    if (p.def.LaterBuck == kLaterBuckNotChecked || (r.Flags & kFlagNoLateralBuckling) != 0) r.FactorMLT = 1.0;
    r.FactorMy = MomentFactorFlexural(p, FlexuralFactor::My);
    r.FactorMz = MomentFactorFlexural(p, FlexuralFactor::Mz);
    r.FactorMyz = MomentFactorFlexural(p, FlexuralFactor::Myz);
}

// AvY, AvZ, PvY and PvZ with the net shear area; false when the areas are made up.
bool ShearCapacities(BsPoint& p)
{
    CODE_Result& r = p.r;
    const std::optional<ShearAreaPair> av = ShearAreas(r.SectionFamily, p.shape, p.sec);
    if (!av || av->AvY < 0.0 || av->AvZ < 0.0) return false;
    r.AvY = av->AvY;
    r.AvZ = av->AvZ;
    r.PvY = 0.6 * r.Py * r.AvY;
    r.PvZ = 0.6 * r.Py * r.AvZ;
    const double avnetto = p.def.Avnetto;
    if (avnetto < 1.0) {
        const double ke = NetAreaFactorKe(r.Py);
        const double avNet = avnetto * r.AvZ;
        if (0.85 * r.AvZ / ke > avNet) r.PvZ = 0.7 * ke * r.Py * avNet;
    }
    return true;
}

}  // namespace

void SectionResistances(BsPoint& p)
{
    if (p.Refused()) return;
    CODE_Result& r = p.r;
    const steelsect::SectionData& s = p.sec;
    if (!IsAreaShare(p.def.Anetto) || !IsAreaShare(p.def.Avnetto) || !ShearCapacities(p)) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    const ShearAreaModuliPair sv = ShearAreaModuli(r.SectionFamily, p.shape, s);
    if (sv.SvY < 0.0 || sv.SvZ < 0.0) {
        p.Refuse(kReasonInvalidSection);
        return;
    }
    // rho over the Pv that makes the shear high (the net one under Avnetto), as BS 5950-1 4.2.5.3 has it.
    const double rhoZ = ShearReduction(p.forces.Fvz, r.PvZ);
    const double rhoY = ShearReduction(p.forces.Fvy, r.PvY);
    r.Pc = r.Py * (r.SectionClass == 4 ? r.Aeff : s.A);
    r.Pt = r.Py * s.A * p.def.Anetto;
    MomentFactors(p);

    const AxisBending y{s.Iy, s.d18, s.d19, r.Sy, r.Zy, r.SeffY, r.ZeffY, sv.SvZ, rhoZ, HighShear(p.forces.Fvz, r.PvZ)};
    const AxisBending z{s.Iz, s.d16, s.d17, r.Sz, r.Zz, r.SeffZ, r.ZeffZ, sv.SvY, rhoY, HighShear(p.forces.Fvy, r.PvY)};
    const std::optional<AxisCapacities> cy = MomentCapacities(r.SectionClass, r.Py, y);
    const std::optional<AxisCapacities> cz = MomentCapacities(r.SectionClass, r.Py, z);
    if (!cy || !cz) {
        p.Refuse(kReasonNotEvaluable);
        return;
    }
    r.PyZy1 = cy->Me1;
    r.PyZy2 = cy->Me2;
    r.McY1 = cy->Mc1;
    r.McY2 = cy->Mc2;
    r.PyZz1 = cz->Me1;
    r.PyZz2 = cz->Me2;
    r.McZ1 = cz->Mc1;
    r.McZ2 = cz->Mc2;
    if (r.WebShearClass == 4) ShearBuckling(p);
}

}  // namespace steeluk
