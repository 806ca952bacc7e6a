// Section strength and the combined checks, worked by hand from the formulas: kmod by service
// and load-duration class, kh by timber kind, the design strengths kmod kh f_k / gammaM0, and the
// ratios of each stress case with the governing fibre pair.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/woodpol/calc/pn_strength_checks.h"
#include "modules/woodpol/calc/pn_strength_factors.h"

namespace pn_strength_test {

using namespace woodpol;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// C24 solid timber (Pa).
PnMaterial C24()
{
    return {24e6, 14e6, 21e6, 2.5e6, 11e9, 7.4e9, 0.69e9, 0.5e6, 5.3e6, kPnSolidTimber};
}

TEST(PnStrengthFactors, KmodByServiceClassAndLoadDurationClass)
{
    struct Case {
        int serviceClass;
        double duration;
        double kmod;
        LONG flags;
    };
    const Case cases[] = {
        {1, 1.0, 0.60, 0},   {2, 2.0, 0.70, 0},  {1, 3.0, 0.80, 0}, {2, 4.0, 0.90, 0}, {1, 5.0, 1.10, 0},
        {3, 1.0, 0.50, 0},   {3, 2.0, 0.55, 0},  {3, 3.0, 0.65, 0}, {3, 4.0, 0.70, 0}, {3, 5.0, 0.90, 0},
        {2, 4.7, 0.90, 0},   // truncated to 4
        // No class 1 to 5: the permanent column and flag 0x8000, never an index beyond the table.
        {1, 0.0, 0.60, 0x8000}, {3, 0.0, 0.50, 0x8000}, {1, 6.0, 0.60, 0x8000}, {1, -2.0, 0.60, 0x8000},
        {1, kNaN, 0.60, 0x8000}, {1, kInf, 0.60, 0x8000},
        // Service classes outside 1..3 take the nearest class.
        {0, 3.0, 0.80, 0},   {-5, 3.0, 0.80, 0}, {4, 3.0, 0.65, 0}, {99, 5.0, 0.90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "service class " << c.serviceClass << ", duration " << c.duration);
        const PnKmod k = ModificationFactor(c.serviceClass, c.duration);
        EXPECT_DOUBLE_EQ(k.Kmod, c.kmod);
        EXPECT_EQ(k.Flags, c.flags);
    }
}

TEST(PnStrengthFactors, DepthFactorsByTimberKind)
{
    struct Case {
        short kind;
        double b, h;  // m
        double khY, khZ, khT;
    };
    const Case cases[] = {
        // Solid, h 100 mm: (150/100)^0.2 = 1.0844718; b 200 mm keeps 1.0; tension on 100 mm.
        {kPnSolidTimber, 0.2, 0.1, 1.0844718, 1.0, 1.0844718},
        // Solid 40 mm deep: (150/40)^0.2 = 1.3025855, limited to 1.3.
        {kPnSolidTimber, 0.2, 0.04, 1.3, 1.0, 1.3},
        // Solid 150 mm: the condition is strictly below the reference.
        {kPnSolidTimber, 0.15, 0.15, 1.0, 1.0, 1.0},
        // Glulam 600 mm deep keeps 1.0; 300 mm: (600/300)^0.2 = 1.1486984, below 1.15.
        {kPnGluedLaminated, 0.6, 0.6, 1.0, 1.0, 1.0},
        {kPnGluedLaminated, 0.3, 0.8, 1.0, 1.1486984, 1.1486984},
        // Other: (300/100)^0.15 = 1.1791476 limited to 1.15.
        {kPnOtherTimber, 0.1, 0.4, 1.0, 1.15, 1.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", b " << c.b << ", h " << c.h);
        const PnDepthFactors kh = SizeFactorKh(c.kind, c.b, c.h);
        EXPECT_NEAR(kh.KhY, c.khY, 1e-7);
        EXPECT_NEAR(kh.KhZ, c.khZ, 1e-7);
        EXPECT_NEAR(kh.KhT, c.khT, 1e-7);
    }
}

// C24 100 x 200 mm, service class 1, medium-term (kmod 0.8), gammaM0 1.3:
// kh: h 200 >= 150 gives KhY 1.0; b 100: KhZ = KhT = 1.5^0.2 = 1.0844718.
// fm,y,d = 0.8 * 24 / 1.3 = 14.769231 MPa; fm,z,d = 14.769231 * 1.0844718 = 16.016814 MPa;
// ft,0,d = 0.8 * 1.0844718 * 14 / 1.3 = 9.343141 MPa; fc,0,d = 0.8 * 21 / 1.3 = 12.923077 MPa;
// fv,d = 0.8 * 2.5 / 1.3 = 1.538462 MPa; fc,90,d = 0.8 * 5.3 / 1.3 = 3.261538 MPa;
// ft,90,d = 0.8 * 0.5 / 1.3 = 0.307692 MPa; E = E0,05, G = Gmean.
TEST(PnStrengthFactors, DesignStrengthsOfASolidC24Beam)
{
    const PnKmod kmod = ModificationFactor(1, 3.0);
    const PnDepthFactors kh = SizeFactorKh(kPnSolidTimber, 0.1, 0.2);
    const PnDesignStrengths f = DesignStrengths(C24(), kmod.Kmod, kh, 1.3);
    ASSERT_EQ(f.Fault, PnFault::kNone);
    EXPECT_EQ(f.KSys, 1.0);
    EXPECT_NEAR(f.FmYD, 14.769231e6, 1.0);
    EXPECT_NEAR(f.FmZD, 16.016814e6, 1.0);
    EXPECT_NEAR(f.FtD, 9.343141e6, 1.0);
    EXPECT_NEAR(f.FcD, 12.923077e6, 1.0);
    EXPECT_NEAR(f.FvD, 1.538462e6, 1.0);
    EXPECT_NEAR(f.FmAlphaCD, 1.538462e6, 1.0);
    EXPECT_NEAR(f.Fc90D, 3.261538e6, 1.0);
    EXPECT_NEAR(f.Ft90D, 0.307692e6, 1.0);
    EXPECT_EQ(f.E, 7.4e9);
    EXPECT_EQ(f.G, 0.69e9);
}

// No design strength becomes infinite or negative: the point is not checkable instead.
TEST(PnStrengthFactors, APartialFactorOrMaterialValueThatIsNoneMakesThePointNotCheckable)
{
    for (const double gamma : {0.0, -1.3, 1e-13, kNaN, kInf}) {
        SCOPED_TRACE(gamma);
        EXPECT_EQ(DesignStrengths(C24(), 0.8, {}, gamma).Fault, PnFault::kPartialFactor);
    }
    PnMaterial m = C24();
    m.fvk = -2.5e6;
    EXPECT_EQ(DesignStrengths(m, 0.8, {}, 1.3).Fault, PnFault::kMaterialValue);
    m = C24();
    m.E005 = kNaN;
    EXPECT_EQ(DesignStrengths(m, 0.8, {}, 1.3).Fault, PnFault::kMaterialValue);
}

// 100 x 200 mm: Iy = 6.6667e-5 m4, fibres 0.1 m: Wy = 6.6667e-4 m3; Iz = 1.6667e-5, fibres 0.05:
// Wz = 3.3333e-4; unequal fibres take the larger distance.
TEST(PnStrengthFactors, SectionModuliOverTheFarthestFibre)
{
    const PnSectionModuli w = SectionModuli({6.6666667e-5, 1.6666667e-5, 0.05, 0.05, 0.1, 0.1});
    EXPECT_NEAR(w.Wy, 6.6666667e-4, 1e-10);
    EXPECT_NEAR(w.Wz, 3.3333333e-4, 1e-10);
    const PnSectionModuli t = SectionModuli({1e-4, 1e-4, 0.02, 0.08, 0.05, 0.1});
    EXPECT_NEAR(t.Wy, 1e-3, 1e-15);    // 1e-4 / 0.1
    EXPECT_NEAR(t.Wz, 1.25e-3, 1e-15); // 1e-4 / 0.08
    // Without a second moment or a fibre distance there is no modulus, never an infinite one.
    EXPECT_EQ(SectionModuli({0.0, 1e-4, 0.0, 0.0, 0.1, 0.1}).Wy, 0.0);
    EXPECT_EQ(SectionModuli({1e-4, 1e-4, 0.0, 0.0, 0.1, 0.1}).Wz, 0.0);
}

// The C24 beam above with My = 8 kNm and Vz = 10 kN (stress case 1):
// sigma_m = My / Wy = 8000 / 6.6667e-4 = 12 MPa on both fibres (+12, -12), kcrit 1.0:
// ratio = 12 / 14.769231 = 12 * 1.3 / 19.2 = 0.8125; the tie keeps fibre 1.
// tau_z = V / (2/3 A) = 10000 / 0.0133333 = 0.75 MPa: 0.75 / 1.538462 = 0.75 * 1.3 / 2.0 = 0.4875.
TEST(PnStrengthChecks, SolidC24BeamInBendingAndShear)
{
    PnCaseInput in;
    in.StressCase = 1;
    in.Km = 0.7;
    in.Strength = DesignStrengths(C24(), 0.8, SizeFactorKh(kPnSolidTimber, 0.1, 0.2), 1.3);
    in.Stress.SigmaMy1 = 12e6;
    in.Stress.SigmaMy2 = -12e6;
    in.Stress.TauZ = 0.75e6;
    const PnStrengthRatios r = CheckStressCase(in);
    EXPECT_NEAR(r.RatioBendingY, 0.8125, 1e-12);
    EXPECT_EQ(r.GovSigmaMy, 12e6);
    EXPECT_NEAR(r.RatioShearZ, 0.4875, 1e-12);
    EXPECT_EQ(r.RatioShearY, 0.0);
    EXPECT_EQ(r.RatioAxial, 0.0);
    EXPECT_EQ(r.RatioSection, 0.0);
    EXPECT_EQ(r.RatioMember, 0.0);

    // Lateral buckling reduces the strength: kcrit 0.8 gives 0.8125 / 0.8 = 1.015625.
    in.Stability.Kcrit = 0.8;
    EXPECT_NEAR(CheckStressCase(in).RatioBendingY, 1.015625, 1e-12);
}

// Design values chosen round: fm,y,d 10, fm,z,d 20, fc,0,d 10, ft,0,d 8, fv,d 2; km 0.7; kc,y 0.5,
// kc,z 0.8 (kc 0.5); stresses sigma_my +4/-4, sigma_mz -2/+2, sigma_c 3 (N > 0).
// t = (3/10)^2 = 0.09, dy = 3 / (0.5 * 10) = 0.6, dz = 3 / (0.8 * 10) = 0.375.
class PnCombinedChecks : public ::testing::Test {
protected:
    PnCombinedChecks()
    {
        in_.Km = 0.7;
        in_.N = 1000.0;
        PnDesignStrengths& f = in_.Strength;
        f.FmYD = 10.0;
        f.FmZD = 20.0;
        f.FcD = 10.0;
        f.FtD = 8.0;
        f.FvD = 2.0;
        in_.Stability.KcY = 0.5;
        in_.Stability.KcZ = 0.8;
        in_.Stability.Kc = 0.5;
        in_.Stability.LambdaRelY = 1.0;
        in_.Stability.LambdaRelZ = 0.6;
        in_.Stress.SigmaC = 3.0;
    }
    void Bending(double my, double mz)
    {
        in_.Stress.SigmaMy1 = my;
        in_.Stress.SigmaMy2 = -my;
        in_.Stress.SigmaMz1 = -mz;
        in_.Stress.SigmaMz2 = mz;
    }
    PnCaseInput in_;
};

// Case 7, fibre pairs (y, z) = (1,1) (1,1) (1,2) (1,2) (2,1) (2,1) (2,2) (2,2):
// section, even km sz/fmz + sy/fmy + t, odd sz/fmz + km sy/fmy + t:
//   -0.07+0.4+0.09 = 0.42, -0.1+0.28+0.09 = 0.27, 0.07+0.4+0.09 = 0.56, 0.1+0.28+0.09 = 0.47,
//   |-0.07-0.4+0.09| = 0.38, 0.29, 0.24, 0.09: candidate 2 governs, 0.56 (sigma_my1, sigma_mz2).
// member, even km sz/fmz + sy/fmy + dy, odd sz/fmz + km sy/fmy + dz:
//   0.93, 0.555, 1.07, 0.755, 0.13, 0.005, 0.27, 0.195: candidate 2, 1.07.
// bending y with kcrit 0.8: 4 / 8 = 0.5; shear 1/2 and 0.5/2.
TEST_F(PnCombinedChecks, AxialForceWithBendingAboutBothAxes)
{
    in_.StressCase = 7;
    in_.Stability.Kcrit = 0.8;
    in_.Stress.TauZ = 1.0;
    in_.Stress.TauY = 0.5;
    Bending(4.0, 2.0);
    const PnStrengthRatios r = CheckStressCase(in_);
    EXPECT_NEAR(r.RatioBendingY, 0.5, 1e-12);
    EXPECT_NEAR(r.RatioSection, 0.56, 1e-12);
    EXPECT_EQ(r.SectionCandidate, 2);
    EXPECT_NEAR(r.RatioMember, 1.07, 1e-12);
    EXPECT_EQ(r.MemberCandidate, 2);
    EXPECT_EQ(r.LastPickIndex, 2);
    EXPECT_EQ(r.GovSigmaMy, 4.0);
    EXPECT_EQ(r.GovSigmaMz, 2.0);
    EXPECT_NEAR(r.RatioShearZ, 0.5, 1e-12);
    EXPECT_NEAR(r.RatioShearY, 0.25, 1e-12);
    EXPECT_EQ(r.RatioAxial, 0.0);
}

// Case 3 (no axial force): the section candidates of case 7 without t:
// 0.33, 0.18, 0.47, 0.38, 0.47, 0.38, 0.33, 0.18: 0.47 first at candidate 2 (ties keep the lower).
TEST_F(PnCombinedChecks, BiaxialBendingKeepsTheFirstOfEqualCandidates)
{
    in_.StressCase = 3;
    in_.N = 0.0;
    in_.Stress.SigmaC = 0.0;
    Bending(4.0, 2.0);
    const PnStrengthRatios r = CheckStressCase(in_);
    EXPECT_NEAR(r.RatioSection, 0.47, 1e-12);
    EXPECT_EQ(r.SectionCandidate, 2);
    EXPECT_EQ(r.GovSigmaMy, 4.0);
    EXPECT_EQ(r.GovSigmaMz, 2.0);
    EXPECT_EQ(r.RatioMember, 0.0);
}

struct PnOneAxisCase {
    const char* name;
    short stressCase;
    double N, sigmaC, my, mz, lamRelY, lamRelZ;
    double section;
    short sectionCandidate;
    double member;
    short memberCandidate;
    double govMy, govMz;
};

// Case 5: section 0.4+0.09 = 0.49, |-0.4+0.09| = 0.31; member sy/fmy + dy = 1.0, km sy/fmy + dz =
//   0.655, again, -0.4+0.6 = 0.2, -0.28+0.375 = 0.095, again: 1.0 at 0.
// Case 5 in tension (sigma_c -3, t = -3/8 = -0.375): 0.025 and |-0.4-0.375| = 0.775; no member check.
// Case 5 with both lambda_rel 0.5: no member check.
// Case 6: section |-0.1+0.09| = 0.01, 0.1+0.09 = 0.19; member km sz1/fmz + dy = 0.53, sz1/fmz + dz
//   = 0.275, km sz2/fmz + dy = 0.67, sz2/fmz + dz = 0.475, again: 0.67 at 2 (sigma_mz2).
// Case 2: |-2/20| = |2/20| = 0.1: candidate 0 (sigma_mz1).
const PnOneAxisCase kPnOneAxisCases[] = {
    {"N+My", 5, 1000.0, 3.0, 4.0, 0.0, 1.0, 0.6, 0.49, 0, 1.0, 0, 4.0, 0.0},
    {"tension+My", 5, -1000.0, -3.0, 4.0, 0.0, 1.0, 0.6, 0.775, 1, 0.0, 0, -4.0, 0.0},
    {"N+My stocky", 5, 1000.0, 3.0, 4.0, 0.0, 0.5, 0.5, 0.49, 0, 0.0, 0, 4.0, 0.0},
    {"N+Mz", 6, 1000.0, 3.0, 0.0, 2.0, 1.0, 0.6, 0.19, 1, 0.67, 2, 0.0, 2.0},
    {"Mz", 2, 0.0, 0.0, 0.0, 2.0, 1.0, 0.6, 0.1, 0, 0.0, 0, 0.0, -2.0},
};

TEST_F(PnCombinedChecks, AxialForceWithBendingAboutOneAxis)
{
    for (const PnOneAxisCase& c : kPnOneAxisCases) {
        SCOPED_TRACE(c.name);
        in_.StressCase = c.stressCase;
        in_.N = c.N;
        in_.Stress.SigmaC = c.sigmaC;
        in_.Stability.LambdaRelY = c.lamRelY;
        in_.Stability.LambdaRelZ = c.lamRelZ;
        Bending(c.my, c.mz);
        const PnStrengthRatios r = CheckStressCase(in_);
        EXPECT_NEAR(r.RatioSection, c.section, 1e-12);
        EXPECT_EQ(r.SectionCandidate, c.sectionCandidate);
        EXPECT_NEAR(r.RatioMember, c.member, 1e-12);
        EXPECT_EQ(r.MemberCandidate, c.memberCandidate);
        EXPECT_EQ(r.GovSigmaMy, c.govMy);
        EXPECT_EQ(r.GovSigmaMz, c.govMz);
    }
}

// Case 0: |-3 / 8| = 0.375; case 4: 3 / (0.5 * 10) = 0.6; case 8: nothing but shear.
TEST_F(PnCombinedChecks, AxialForceAlone)
{
    in_.StressCase = 0;
    in_.Stress.SigmaT = -3.0;
    EXPECT_NEAR(CheckStressCase(in_).RatioAxial, 0.375, 1e-12);
    in_.StressCase = 4;
    EXPECT_NEAR(CheckStressCase(in_).RatioAxial, 0.6, 1e-12);
    in_.StressCase = 8;
    in_.Stress.TauY = 1.0;
    const PnStrengthRatios r = CheckStressCase(in_);
    EXPECT_EQ(r.RatioAxial, 0.0);
    EXPECT_NEAR(r.RatioShearY, 0.5, 1e-12);
}

// A member check needs buckling about an axis: with neither direction buckling there is none.
TEST_F(PnCombinedChecks, NoMemberCheckWithoutBuckling)
{
    in_.StressCase = 5;
    in_.Stability.BucklingY = 0;
    in_.Stability.BucklingZ = 0;
    Bending(4.0, 0.0);
    EXPECT_EQ(CheckStressCase(in_).RatioMember, 0.0);
}

// A candidate that is no number governs wherever it stands: max never drops it, and the ratios
// are not finite, so the point fails.
TEST(PnPickGoverning, ACandidateThatIsNoNumberGoverns)
{
    const PnCandidateStresses s = FillCandidateStresses({0.0, 0.0, 1.0, 3.0, 2.0, 4.0, 0.0, 0.0});
    PnStrengthRatios r;
    PickGoverning({0.5, 2.0, kNaN, 1.0, 7.0, 0.0, 0.0, 0.0}, 8, kPnMaskMy | kPnMaskMz, PnTarget::kSection, s, r);
    EXPECT_TRUE(std::isnan(r.RatioSection));
    EXPECT_EQ(r.SectionCandidate, 2);
    EXPECT_EQ(r.GovSigmaMy, 1.0);  // My table: sigma_my1 four times, then sigma_my2
    EXPECT_EQ(r.GovSigmaMz, 4.0);  // Mz table: 1, 1, 2, 2, ...
    EXPECT_FALSE(RatiosFinite(r));

    PickGoverning({kNaN, 2.0}, 2, kPnMaskMy, PnTarget::kMember, s, r);
    EXPECT_EQ(r.MemberCandidate, 0);
    EXPECT_TRUE(std::isnan(r.RatioMember));

    PnCaseInput in;
    in.StressCase = 1;
    in.Stress.SigmaMy1 = 1.0;
    in.Stress.SigmaMy2 = kNaN;
    EXPECT_FALSE(RatiosFinite(CheckStressCase(in)));
}

// The eight-candidate tables: sigma_my1 four times then sigma_my2; sigma_mz 1, 1, 2, 2 twice.
TEST(PnPickGoverning, CandidateStressTables)
{
    const PnCandidateStresses s = FillCandidateStresses({0.0, 0.0, 1.0, 3.0, 2.0, 4.0, 0.0, 0.0});
    EXPECT_EQ(s.My2, (std::array<double, 2>{1.0, 2.0}));
    EXPECT_EQ(s.Mz2, (std::array<double, 2>{3.0, 4.0}));
    EXPECT_EQ(s.My8, (PnCandidates{1.0, 1.0, 1.0, 1.0, 2.0, 2.0, 2.0, 2.0}));
    EXPECT_EQ(s.Mz8, (PnCandidates{3.0, 3.0, 4.0, 4.0, 3.0, 3.0, 4.0, 4.0}));
}

}  // namespace pn_strength_test
