// Lateral-torsional buckling: the compressed flange and its length, C1 and C2 from the tables,
// and an IPE 300 beam of S235 over 5 m (Iw = Iz(h − tf)²/4 = 1.26337e-7 m⁶, It 20.12 cm⁴,
// E 210 GPa, G 80 GPa) through Mcr, λ̄LT, χLT and MbD.
#include <gtest/gtest.h>

#include "common/codefw/not_checkable.h"
#include "modules/steelno/calc/ns_buckling.h"
#include "modules/steelno/calc/ns_interaction.h"
#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/tests/ns_step_point.h"

namespace {

using steelno::testing::ExpectHandValue;
using steelno::testing::NsStepPoint;

// My = 80 kN·m compresses the top flange: σ = My/Iy·0.15 = 143.609 MPa.
struct IpeBeam : NsStepPoint {
    IpeBeam(SHORT shape, SHORT loadType, SHORT loadLevel)
    {
        steelno::testing::SetRolledIpe300(*this);
        p.shape = shape;
        r.ForceCase = 1;
        p.forces.My = 80e3;
        r.SigmaMyTop = 143.609e6;
        r.SigmaMyBottom = -143.609e6;
        steelno::NS_MembParams& params = in.def.params;
        params.LaterBuck = 1;
        params.LoadY = loadType;
        params.LoadLevel = loadLevel;
        in.def.Length[1] = 5.0;
        in.Values({{35, 1.0}, {22, 0.0}});
    }
    void Check()
    {
        steelno::SetupLateralBuckling(p);
        steelno::CheckLateralTorsionalBuckling(p);
    }
};

TEST(NsLateralBuckling, IpeBeamUnderAnEndMomentWithC1FromTheTable)
{
    const struct {
        const char* name;
        SHORT shape;
        double phiLT, chiLT, MbD;
    } cases[] = {
        // rolled, αLT = 0.21: φ = 0.5(1 + 0.21·0.425292 + 0.681106)
        {"rolled", 10, 0.885209, 0.829637, 111377.980},
        // welded (family 10, the same constants), αLT = 0.49
        {"welded", 30, 0.944750, 0.711956, 95579.4000},
    };
    for (const auto& c : cases) {
        IpeBeam t(c.shape, 0, 2);
        t.Check();
        const steelno::CODE_Result& r = t.r;
        EXPECT_EQ(r.CompressedFlange, 1) << c.name;
        EXPECT_EQ(r.LengthLT, 5.0);
        EXPECT_EQ(r.LoadLevelZg, 0.0);
        // k = 1, ψ = 0: C1 = 1.88 − 1.40·0 + 0.52·0
        ExpectHandValue(r.C1, 1.88, "C1");
        EXPECT_EQ(r.C2, 0.0);
        ExpectHandValue(r.Iw, 1.26337e-7, "Iw");
        ExpectHandValue(r.It, 20.12e-8, "It");
        // Mcr = 1.88·π²·E·Iz/25 · √(Iw/Iz + 25·G·It/(π²·E·Iz)) = 1.88·π²·1.26798e6/25·√(0.0209236 + 0.0321548)
        ExpectHandValue(r.Mcr, 216814.836, "Mcr");
        // λ̄LT = √(628.4e-6·235e6/216814.836)
        ExpectHandValue(r.LambdaRelLT, 0.825292, "λ̄LT");
        ExpectHandValue(r.PhiLT, c.phiLT, "φLT");
        ExpectHandValue(r.ChiLT, c.chiLT, "χLT");
        // MbD = χLT·βw·Wpl,y·fy/γM1
        ExpectHandValue(r.MbD, c.MbD, "MbD");
        EXPECT_EQ(r.KLT, 1.0) << "no axial force";
        EXPECT_EQ(r.CheckFlags & steelno::kFlagNoLateralBuckling, 0);
        steelno::CheckMemberStability(t.p);
        ExpectHandValue(r.UfbMy, 80e3 / c.MbD, "UFB[My]");
        EXPECT_EQ(r.UfbGoverning, 2);
    }
}

// Warping restrained at the ends (k = 0.7): C1 from the end-moment table, ψ = 0 below 1e-6 and
// k above 0.65 → 2.092.
TEST(NsLateralBuckling, IpeBeamWithC1FromTheEndMomentTable)
{
    IpeBeam t(10, 0, 2);
    t.in.Value(35, 0.7);
    t.Check();
    const steelno::CODE_Result& r = t.r;
    ExpectHandValue(r.C1, 2.092, "C1");
    // 2.092·π²·1.26798e6/25·√(0.49·0.0209236 + 0.0321548) = 2.092·π²·1.26798e6/25·√0.0424074
    ExpectHandValue(r.Mcr, 215652.511, "Mcr");
    ExpectHandValue(r.LambdaRelLT, 0.827513, "λ̄LT = √(147674/215652.511)");
    // φLT = 0.5(1 + 0.21·0.427513 + 0.684778)
    ExpectHandValue(r.PhiLT, 0.887278, "φLT");
    ExpectHandValue(r.ChiLT, 0.828220, "χLT");
    ExpectHandValue(r.MbD, 111187.759, "MbD");
}

// A load on the top flange (zg = h/2) with a distributed load's C1 = 1.132, C2 = 0.459.
TEST(NsLateralBuckling, LoadOnTheTopFlangeLowersTheCriticalMoment)
{
    IpeBeam t(10, 1, 0);
    t.p.BuckFactorY = 1.0;
    t.Check();
    const steelno::CODE_Result& r = t.r;
    ExpectHandValue(r.LoadLevelZg, 0.15, "zg");
    ExpectHandValue(r.C1, 1.132, "C1");
    ExpectHandValue(r.C2, 0.459, "C2");
    // 1.132·π²·1.26798e6/25·(√(0.0209236 + 0.0321548 + 0.0688500²) − 0.0688500)
    ExpectHandValue(r.Mcr, 97240.9593, "Mcr");
    ExpectHandValue(r.LambdaRelLT, 1.232331, "λ̄LT");
    ExpectHandValue(r.ChiLT, 0.529141, "χLT");
}

TEST(NsLateralBuckling, MomentFactorsFromTheEndMomentAndLoadTables)
{
    const struct {
        SHORT loadType;
        double k, kw, psi;
        double C1, C2;
    } cases[] = {
        {0, 1.0, 1.0, -1.0, 2.7, 0.0},  // 1.88 + 1.40 + 0.52 = 3.8, capped
        {0, 1.0, 1.0, 0.5, 1.31, 0.0},  // 1.88 − 0.70 + 0.13
        {0, -1.0, 1.0, -1.0, 2.7, 0.0},  // a negative factor counts by its size
        {0, 0.7, 1.0, -1.0, 3.063, 0.0},
        {0, 0.7, 1.0, 0.75, 1.270, 0.0},
        {0, 0.7, 1.0, 1.0, 1.0, 0.0},
        {0, 0.5, 1.0, 1.0, 1.0, 0.0},
        {0, 0.5, 1.0, 0.0, 2.150, 0.0},
        {0, 0.5, 1.0, -0.6, 3.093, 0.0},
        {0, 0.65, 1.0, 0.3, 1.514, 0.0},  // k = 0.65 takes the second column
        {0, 0.7, 1.0, 0.76, 1.0, 0.0},    // ψ = 0.76 is not below 0.76
        {1, 1.0, 1.0, 0.0, 1.132, 0.459},
        {4, 1.0, 1.0, 0.0, 1.132, 0.459},
        {1, 0.5, 0.7, 0.0, 0.712, 0.652},
        {1, 1.0, 0.95, 0.0, 1.285, 1.562},  // kw = 0.95 is restrained
        {2, 0.5, 1.0, 0.0, 1.070, 0.432},
        {2, 1.0, 0.5, 0.0, 1.565, 1.267},
        {3, 1.0, 0.5, 0.0, 1.046, 0.430},
        {3, 0.5, 1.0, 0.0, 1.010, 0.410},
    };
    for (const auto& c : cases) {
        IpeBeam t(10, c.loadType, 2);
        t.r.CompressedFlange = 1;
        t.p.BuckFactorY = c.kw;
        t.in.Values({{35, c.k}, {22, c.psi}});
        steelno::ComputeMomentFactorC1(t.p);
        ExpectHandValue(t.r.C1, c.C1, "C1");
        ExpectHandValue(t.r.C2, c.C2, "C2");
    }
}

TEST(NsLateralBuckling, LowerFlangeTakesItsOwnFactorAndRatio)
{
    IpeBeam t(10, 0, 2);
    t.r.CompressedFlange = 2;
    t.in.Values({{35, 1.0}, {22, 1.0}, {36, 0.5}, {28, 0.0}});
    steelno::ComputeMomentFactorC1(t.p);
    ExpectHandValue(t.r.C1, 2.150, "k 0.5, ψ 0 of the lower flange");
}

TEST(NsLateralBuckling, LengthOfTheCompressedFlangeByItsType)
{
    const struct {
        SHORT type;
        double coef;
        double length;
        bool switchedOff;
    } cases[] = {
        {0, 1.0, 10.0, false}, {1, 1.0, 5.0, false},  {2, 1.0, 2.5, false},
        {3, 0.8, 4.0, false},  {3, -0.8, 4.0, false}, {5, 1.0, 2.4, false},  // 3.0 × 0.8 from the host
        {4, 1.0, 5.0, true},
    };
    for (const auto& c : cases) {
        IpeBeam t(10, 0, 2);
        t.in.def.params.UppFlange = c.type;
        t.in.def.params.UppFlangeCoef = c.coef;
        t.in.Values({{31, 3.0}, {35, 0.8}});
        steelno::SetupLateralBuckling(t.p);
        ExpectHandValue(t.r.LengthLT, c.length, "LengthLT");
        // a braced upper flange leaves no compressed flange: the bottom is in tension
        EXPECT_EQ(t.r.CompressedFlange, c.switchedOff ? 0 : 1);
        EXPECT_EQ((t.r.CheckFlags & steelno::kFlagNoLateralBuckling) != 0, c.switchedOff);
    }
}

TEST(NsLateralBuckling, CompressedFlangeAndLoadLevel)
{
    const struct {
        double sigmaN, sigmaTop, sigmaBottom;
        SHORT loadLevel;
        double levelValue;
        SHORT flange;
        double zg;
    } cases[] = {
        {0.0, 100e6, -100e6, 0, 1.0, 1, 0.15},
        {0.0, -100e6, 100e6, 1, 0.5, 2, 0.075},
        {0.0, -100e6, 100e6, 3, -0.5, 2, -0.075},
        {0.0, 100e6, -100e6, 4, 1.0, 1, -0.15},
        // pure tension: no flange is compressed
        {-50e6, 0.0, 0.0, 2, 1.0, 0, 0.0},
        // compression alone: both sides equal, the lower flange is taken
        {50e6, 0.0, 0.0, 2, 1.0, 2, 0.0},
    };
    for (const auto& c : cases) {
        IpeBeam t(10, 0, c.loadLevel);
        t.in.def.params.LoadLevelValue = c.levelValue;
        t.r.ForceCase = c.sigmaN < 0.0 ? 0 : 5;
        (c.sigmaN < 0.0 ? t.r.SigmaNTension : t.r.SigmaN) = c.sigmaN;
        t.r.SigmaMyTop = c.sigmaTop;
        t.r.SigmaMyBottom = c.sigmaBottom;
        steelno::SetupLateralBuckling(t.p);
        EXPECT_EQ(t.r.CompressedFlange, c.flange);
        ExpectHandValue(t.r.LoadLevelZg, c.zg, "zg");
        EXPECT_EQ((t.r.CheckFlags & steelno::kFlagNoLateralBuckling) != 0, c.flange == 0);
    }
}

// A relative lateral length needs the member length only where the lateral check is asked.
TEST(NsLateralBuckling, RelativeLengthWithoutMemberLength)
{
    const SHORT laterBuck[] = {0, 1};
    for (const SHORT on : laterBuck) {
        IpeBeam t(10, 0, 2);
        t.in.def.params.LaterBuck = on;
        t.in.def.Length[1] = -1.0;
        t.in.memberLength = 0.0;
        steelno::SetupLateralBuckling(t.p);
        EXPECT_EQ(t.p.reason, on ? codefw::kReasonRelativeLength : 0);
        EXPECT_EQ(t.r.LengthLT, 0.0);
    }
    IpeBeam t(10, 0, 2);
    t.in.def.Length[1] = -0.5;
    t.in.memberLength = 8.0;
    steelno::SetupLateralBuckling(t.p);
    EXPECT_EQ(t.r.LengthLT, 4.0);
}

// No torsion constant: a member that asks for the lateral check cannot be checked; one that
// does not ask has the lateral rows off.
TEST(NsLateralBuckling, SectionWithoutTorsionConstant)
{
    const SHORT laterBuck[] = {0, 1};
    for (const SHORT on : laterBuck) {
        IpeBeam t(10, 0, 2);
        t.in.def.params.LaterBuck = on;
        t.p.secFlagged.It = 0.0;
        t.Check();
        EXPECT_EQ(t.p.reason, on ? steelno::kReasonInvalidSection : 0);
        EXPECT_NE(t.r.CheckFlags & steelno::kFlagNoLateralBuckling, 0);
    }
}

// A negative length factor of the compressed flange (the top one here) cannot be checked where
// the lateral rows are asked: its magnitude 1.0 takes C1 = 1.132 of a distributed load where
// the signed −1.0 (k ≤ 0.95) takes 0.972, and a larger Mcr. The lower flange's factor, a member
// not asking for the rows, or a point whose force case has none (N alone) stand.
TEST(NsLateralBuckling, NegativeLengthFactorOfTheCompressedFlange)
{
    const struct {
        const char* name;
        double upperK, lowerK;
        SHORT flangeType;
        double userCoef;
        SHORT laterBuck, forceCase;
        bool refused;
    } cases[] = {
        {"k of the upper flange", -1.0, 1.0, 1, 1.0, 1, 1, true},
        {"user coefficient", 1.0, 1.0, steelno::kFlangeTypeUser, -0.8, 1, 1, true},
        {"k of the lower flange", 1.0, -1.0, 1, 1.0, 1, 1, false},
        {"no lateral check asked", -1.0, 1.0, 1, 1.0, 0, 1, false},
        {"N alone", -1.0, 1.0, 1, 1.0, 1, 4, false},
    };
    for (const auto& c : cases) {
        IpeBeam t(10, 1, 2);
        t.p.BuckFactorY = 1.0;
        steelno::NS_MembParams& params = t.in.def.params;
        params.UppFlange = c.flangeType;
        params.UppFlangeCoef = c.userCoef;
        params.LaterBuck = c.laterBuck;
        t.in.Values({{35, c.upperK}, {36, c.lowerK}});
        t.r.ForceCase = c.forceCase;
        t.Check();
        EXPECT_EQ(t.p.reason, c.refused ? steelno::kReasonNegativeLateralFactor : 0) << c.name;
    }
}

TEST(NsLateralBuckling, ShapesOtherThanIAreNotCheckedLaterally)
{
    IpeBeam t(31, 0, 2);
    t.Check();
    EXPECT_NE(t.r.CheckFlags & steelno::kFlagNoLateralBuckling, 0);
    EXPECT_EQ(t.r.KLT, 1.0);
    EXPECT_EQ(t.r.Mcr, 0.0);
    EXPECT_FALSE(t.p.Refused());
}

}  // namespace
