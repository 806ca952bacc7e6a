#include <cmath>

#include "modules/steelno/calc/ns_check_ratio.h"
#include "modules/steelno/calc/ns_interaction.h"

namespace steelno {
namespace {

enum UfbRow : unsigned {
    kUfbN = 1u << 0,
    kUfbMy = 1u << 1,
    kUfbMyMz = 1u << 2,
    kUfbNM = 1u << 3,
    kUfbNMLt = 1u << 4,
};

// By force case 0..8.
constexpr unsigned kUfbRowsOfCase[] = {0, kUfbMy, 0, kUfbMyMz, kUfbN, kUfbNM | kUfbNMLt, kUfbNM, kUfbNM | kUfbNMLt, 0};

// The share of the tension stress that the effective moment of a member in tension counts.
constexpr double kTensionStressShare = 0.8;

bool BucklesAboutAnAxis(const CODE_Result& r)
{
    return r.BuckActiveY == 1 || r.BuckActiveZ == 1;
}

bool HasSectionClass(const CODE_Result& r)
{
    return r.SectionClass >= 1 && r.SectionClass <= 4;
}

// The bending resistances of the class divided by c = GammaM1/GammaM0 (class 4: the effective
// modulus at Fy/GammaM1); y is the one lateral buckling reduces by chiLT.
struct ClassMoments {
    double y = 0.0;
    double z = 0.0;
};

ClassMoments StabilityMoments(const CODE_Result& r)
{
    const double c = r.GammaM1 / r.GammaM0;
    switch (r.SectionClass) {
    case 1:
    case 2: return {r.MplDY / c, r.MplDZ / c};
    case 3: return {r.MelDY / c, r.MelDZ / c};
    case 4: return {0.0, r.WeffZ * r.Fy / r.GammaM1};
    default: return {};
    }
}

double UfbAxial(NsPoint& p)
{
    return BucklesAboutAnAxis(p.r) ? DemandRatio(p, p.forces.N, p.r.Nkd) : 0.0;
}

double UfbBending(NsPoint& p)
{
    return LateralCheckAsked(p) ? DemandRatio(p, p.forces.My, p.r.MbD) : 0.0;
}

// "UFB[My_Mz]": lateral buckling about y with bending about z.
double UfbBiaxialBending(NsPoint& p)
{
    const CODE_Result& r = p.r;
    if (!LateralCheckAsked(p) || !HasSectionClass(r)) return 0.0;
    const ClassMoments m = StabilityMoments(r);
    const double y = r.SectionClass == 4 ? DemandRatio(p, p.forces.My, r.MbD) : DemandRatio(p, p.forces.My, r.ChiLT * m.y);
    return y + DemandRatio(p, p.forces.Mz, m.z);
}

// "UFB[N_My]" and "UFB[N_My_Mz]" without lateral buckling.
double UfbAxialBending(NsPoint& p)
{
    const CODE_Result& r = p.r;
    const NsForces& f = p.forces;
    if (!(f.N > 0.0) || !HasSectionClass(r) || !BucklesAboutAnAxis(r)) return 0.0;
    const double axial = DemandRatio(p, f.N, r.Nkd);
    if (r.SectionClass == 4) {
        const double strength = r.Fy / r.GammaM1;
        return axial + DemandRatio(p, f.N * r.ENy + r.KY * f.My, r.WeffY * strength) +
               DemandRatio(p, f.N * r.ENz + r.KZ * f.Mz, r.WeffZ * strength);
    }
    const ClassMoments m = StabilityMoments(r);
    return axial + DemandRatio(p, r.KY * f.My, m.y) + DemandRatio(p, r.KZ * f.Mz, m.z);
}

// A member in tension: the effective moment of 0.8 of the axial stress with the more compressed
// flange's bending stress, over the lateral resistance.
double UfbTensionLateral(NsPoint& p)
{
    CODE_Result& r = p.r;
    const double s1 = r.SigmaN + r.SigmaMyTop;
    const double s2 = r.SigmaN + r.SigmaMyBottom;
    if (!(s1 > 0.0 || s2 > 0.0)) return 0.0;
    r.MeffLT = r.WelY * (kTensionStressShare * r.SigmaN + (s1 > s2 ? r.SigmaMyTop : r.SigmaMyBottom));
    return DemandRatio(p, r.MeffLT, r.MbD);
}

// "UFB[N_My]" and "UFB[N_My_Mz]" with lateral buckling.
double UfbAxialBendingLateral(NsPoint& p)
{
    const CODE_Result& r = p.r;
    const NsForces& f = p.forces;
    if (!LateralCheckAsked(p)) return 0.0;
    if (!(f.N > 0.0)) return UfbTensionLateral(p);
    if (!HasSectionClass(r)) return 0.0;
    const double axial = DemandRatio(p, f.N, r.NkdZ);
    if (r.SectionClass == 4)
        return axial + DemandRatio(p, f.N * r.ENy + r.KLT * f.My, r.MbD) +
               DemandRatio(p, f.N * r.ENz + r.KZ * f.Mz, r.WeffZ * r.Fy / r.GammaM1);
    const ClassMoments m = StabilityMoments(r);
    return axial + DemandRatio(p, r.KLT * f.My, r.ChiLT * m.y) + DemandRatio(p, r.KZ * f.Mz, m.z);
}

void ComputeUfbRows(NsPoint& p, unsigned rows)
{
    CODE_Result& r = p.r;
    if (rows & kUfbN) r.UfbN = UfbAxial(p);
    if (rows & kUfbMy) r.UfbMy = UfbBending(p);
    if (rows & kUfbMyMz) r.UfbMyMz = UfbBiaxialBending(p);
    if (rows & kUfbNM) r.UfbNM = UfbAxialBending(p);
    if (rows & kUfbNMLt) r.UfbNMLt = UfbAxialBendingLateral(p);
}

}  // namespace

double CheckMemberStability(NsPoint& p)
{
    CODE_Result& r = p.r;
    if (r.ForceCase >= 0 && r.ForceCase <= 8) ComputeUfbRows(p, kUfbRowsOfCase[r.ForceCase]);
    const double flexural[] = {r.UfbN, r.UfbMy, r.UfbMyMz, r.UfbNM};
    double b1 = flexural[0];
    SHORT at = 1;
    for (SHORT i = 1; i < 4; ++i)
        if (flexural[i] > b1) {
            b1 = flexural[i];
            at = static_cast<SHORT>(i + 1);
        }
    r.UfbGoverning = b1 > 0.0 ? at : SHORT{0};
    r.UfbLtActive = r.UfbNMLt > 0.0 ? 1 : 0;
    const double b2 = r.UfbNMLt > 0.0 ? r.UfbNMLt : 0.0;
    return b1 > b2 ? b1 : b2;
}

}  // namespace steelno
