#include <cmath>

#include "common/steelsect/flange_sides.h"
#include "modules/steelno/calc/ns_check_ratio.h"
#include "modules/steelno/calc/ns_resistance.h"

namespace steelno {
namespace {

constexpr int kAxisY = 1;
constexpr int kAxisZ = 2;

// The rows a force case computes.
enum UfsRow : unsigned {
    kUfsN = 1u << 0,
    kUfsMy = 1u << 1,
    kUfsMz = 1u << 2,
    kUfsNMy = 1u << 3,
    kUfsNMz = 1u << 4,
    kUfsBiax = 1u << 5,
    kUfsVy = 1u << 6,
    kUfsVz = 1u << 7,
    kUfsMyVz = 1u << 8,
    kUfsMzVy = 1u << 9,
    kUfsNMyVz = 1u << 10,
};

constexpr unsigned kUfsShear = kUfsVy | kUfsVz;
// By force case 0..8.
constexpr unsigned kUfsRowsOfCase[] = {
    kUfsN | kUfsShear,
    kUfsMy | kUfsShear | kUfsMyVz,
    kUfsMz | kUfsShear | kUfsMzVy,
    kUfsMy | kUfsMz | kUfsBiax | kUfsShear | kUfsMyVz | kUfsMzVy,
    kUfsN | kUfsShear,
    kUfsN | kUfsMy | kUfsNMy | kUfsShear | kUfsMyVz | kUfsNMyVz,
    kUfsN | kUfsMz | kUfsNMz | kUfsShear | kUfsMzVy,
    kUfsN | kUfsMy | kUfsMz | kUfsBiax | kUfsShear | kUfsMyVz | kUfsMzVy | kUfsNMyVz,
    kUfsShear,
};

// The families whose flanges carry the moment beside a yielding web.
bool HasFlangeMoment(SHORT family)
{
    switch (family) {
    case 4: case 5: case 9: case 10: case 17: case 18: return true;
    default: return false;
    }
}

double UfsAxial(NsPoint& p)
{
    const double N = p.forces.N;
    return DemandRatio(p, N, N > codefw::kPresentMagnitude ? p.r.NcD : p.r.NtD);
}

double UfsBending(NsPoint& p, int axis)
{
    return axis == kAxisY ? DemandRatio(p, p.forces.My, p.r.MdY) : DemandRatio(p, p.forces.Mz, p.r.MdZ);
}

double UfsShear(NsPoint& p, int axis)
{
    return axis == kAxisY ? DemandRatio(p, p.forces.Vy, p.r.VdY, kMinResistance)
                          : DemandRatio(p, p.forces.Vz, p.r.VdZ, kMinResistance);
}

// |M|/MVd. Where the shear reduced the resistance to nothing under a moment, the row is exhausted:
// at least 1, and as far as the shear itself is exceeded.
double UfsBendingWithShear(NsPoint& p, int axis)
{
    const CODE_Result& r = p.r;
    const bool y = axis == kAxisY;
    const double moment = y ? p.forces.My : p.forces.Mz;
    const double reduced = y ? r.MVdY : r.MVdZ;
    if (reduced > kMinResistance) return std::fabs(moment) / reduced;
    const double e = y ? ShearUtilisation(p.forces.Vz, r.VdZ) : ShearUtilisation(p.forces.Vy, r.VdY);
    if (!(e > kShearReductionStart) || !codefw::IsPresent(moment)) return 0.0;
    const double shearRatio = y ? r.UfsVz : r.UfsVy;
    return shearRatio > 1.0 ? shearRatio : 1.0;
}

// "UFS[N_My]" (axis 1) and "UFS[N_Mz]" (axis 2) by class.
double UfsAxialBending(NsPoint& p, int axis)
{
    const CODE_Result& r = p.r;
    const bool y = axis == kAxisY;
    const double N = p.forces.N;
    const double M = y ? p.forces.My : p.forces.Mz;
    const double NR = AxialResistance(p);
    switch (r.SectionClass) {
    case 1:
    case 2:
        if (NR <= std::fabs(N)) {
            const double n = DemandRatio(p, N, NR);
            return n * n + DemandRatio(p, M, y ? r.MplDY : r.MplDZ);
        }
        return DemandRatio(p, M, y ? r.MNdY : r.MNdZ);
    case 3: return DemandRatio(p, N, NR) + DemandRatio(p, M, y ? r.MelDY : r.MelDZ);
    case 4: {
        const double strength = r.Fy / r.GammaM1;
        const double shifted = N * (y ? r.ENy : r.ENz) + M;
        return DemandRatio(p, N, r.Aeff * strength) + DemandRatio(p, shifted, (y ? r.WeffY : r.WeffZ) * strength);
    }
    default: return 0.0;
    }
}

// "UFS[My_Mz]" and "UFS[N_My_Mz]".
double UfsBiaxial(NsPoint& p)
{
    CODE_Result& r = p.r;
    const NsForces& f = p.forces;
    const double n = DemandRatio(p, f.N, AxialResistance(p));
    switch (r.SectionClass) {
    case 1:
    case 2: {
        if (n >= 1.0) return n + DemandRatio(p, f.My, r.MplDY) + DemandRatio(p, f.Mz, r.MplDZ);
        const BiaxialExponentPair exponents = BiaxialExponents(p, n);
        r.ExpAlpha = exponents.alpha;
        r.ExpBeta = exponents.beta;
        return std::pow(DemandRatio(p, f.My, r.MNdY), exponents.alpha) +
               std::pow(DemandRatio(p, f.Mz, r.MNdZ), exponents.beta);
    }
    case 3: return n + DemandRatio(p, f.My, r.MelDY) + DemandRatio(p, f.Mz, r.MelDZ);
    case 4: {
        const double strength = r.Fy / r.GammaM1;
        return DemandRatio(p, f.N, r.Aeff * strength) + DemandRatio(p, f.N * r.ENy + f.My, r.WeffY * strength) +
               DemandRatio(p, f.N * r.ENz + f.Mz, r.WeffZ * strength);
    }
    default: return 0.0;
    }
}

// "UFS[N_My_Vz]": the flanges' moment and the web's share reduced by the shear, while the shear
// is between half and all of its resistance. The flange area is that of the flange a positive My
// compresses, else the other's: of flanges of one size, the first's either way.
double UfsAxialBendingShear(NsPoint& p)
{
    CODE_Result& r = p.r;
    const double e = ShearUtilisation(p.forces.Vz, r.VdZ);
    if (!(e > kShearReductionStart && e < 1.0) || !HasFlangeMoment(r.SectionFamily)) return 0.0;
    const steelsect::SectionData& s = p.sec;
    const steelsect::FlangePlate second = steelsect::SecondFlange(s, p.shape);
    const double Af = p.forces.My > codefw::kPresentMagnitude ? s.b * s.tf : second.b * second.t;
    r.MdYfl = Af * (s.h - s.tf / 2.0 - second.t / 2.0) * r.Fy / r.GammaM1;
    const double rho = (2.0 * e - 1.0) * (2.0 * e - 1.0);
    return DemandRatio(p, p.forces.My, r.MdYfl + (r.MNdY - r.MdYfl) * (1.0 - rho));
}

void ComputeUfsRows(NsPoint& p, unsigned rows)
{
    CODE_Result& r = p.r;
    if (rows & kUfsN) r.UfsN = UfsAxial(p);
    if (rows & kUfsMy) r.UfsMy = UfsBending(p, kAxisY);
    if (rows & kUfsMz) r.UfsMz = UfsBending(p, kAxisZ);
    if (rows & kUfsNMy) r.UfsNMy = UfsAxialBending(p, kAxisY);
    if (rows & kUfsNMz) r.UfsNMz = UfsAxialBending(p, kAxisZ);
    if (rows & kUfsBiax) r.UfsBiax = UfsBiaxial(p);
    if (rows & kUfsVy) r.UfsVy = UfsShear(p, kAxisY);
    if (rows & kUfsVz) r.UfsVz = UfsShear(p, kAxisZ);
    if (rows & kUfsMyVz) r.UfsMyVz = UfsBendingWithShear(p, kAxisY);
    if (rows & kUfsMzVy) r.UfsMzVy = UfsBendingWithShear(p, kAxisZ);
    if (rows & kUfsNMyVz) r.UfsNMyVz = UfsAxialBendingShear(p);
}

struct UfsLargest {
    SHORT position = 0;  // 1-based, 0 when no value is positive
    double value = 0.0;
};

// The first of the largest values; a later one wins only when strictly larger.
template <std::size_t Count>
UfsLargest LargestUfsRow(const double (&values)[Count])
{
    UfsLargest best{0, values[0]};
    std::size_t at = 0;
    for (std::size_t i = 1; i < Count; ++i)
        if (values[i] > best.value) {
            best.value = values[i];
            at = i;
        }
    best.position = best.value > 0.0 ? static_cast<SHORT>(at + 1) : SHORT{0};
    return best;
}

}  // namespace

BiaxialExponentPair BiaxialExponents(const NsPoint& p, double n)
{
    switch (p.sectionGroup) {
    case 1:
    case 8:
    case 9: return {2.0, n > 0.2 ? 5.0 * n : 1.0};
    case 2:
    case 3: {
        const double alpha = n > 0.8 ? 6.0 : 1.66 / (1.0 - 1.13 * n * n);
        return {alpha, alpha};
    }
    case 4: return {2.0, 2.0};
    default: {
        const double alpha = 1.73 + 1.8 * n * n * n;
        return {alpha, alpha};
    }
    }
}

double CheckSectionResistance(NsPoint& p)
{
    CODE_Result& r = p.r;
    if (r.ForceCase >= 0 && r.ForceCase <= 8) ComputeUfsRows(p, kUfsRowsOfCase[r.ForceCase]);
    const UfsLargest forces = LargestUfsRow({r.UfsN, r.UfsMy, r.UfsMz, r.UfsNMy, r.UfsNMz, r.UfsBiax});
    const UfsLargest shear = LargestUfsRow({r.UfsVy, r.UfsVz, r.UfsMyVz, r.UfsMzVy, r.UfsNMyVz});
    r.UfsGoverning = forces.position;
    r.UfsShearGoverning = shear.position;
    return forces.value > shear.value ? forces.value : shear.value;
}

}  // namespace steelno
