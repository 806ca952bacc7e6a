// Member stability: the equivalent moment factors, μ and k, and an IPE 300 beam-column of S235
// through every step to the UFB rows; every expected value worked by hand.
#include <gtest/gtest.h>

#include "modules/steelno/calc/ns_buckling.h"
#include "modules/steelno/calc/ns_interaction.h"
#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/ns_resistance.h"
#include "modules/steelno/calc/tests/ns_step_point.h"

namespace {

using steelno::testing::ExpectHandValue;
using steelno::testing::NsStepPoint;

struct IpeMember : NsStepPoint {
    IpeMember() { steelno::testing::SetRolledIpe300(*this); }
};

TEST(NsMemberStability, EquivalentMomentFactorsByLoadType)
{
    const struct {
        const char* name;
        SHORT loadY, loadZ, flange;
        double psiY;
        double betaMY, betaMLT, betaMZ;
    } cases[] = {
        {"end moments ψ = −1", 0, 1, 1, -1.0, 2.5, 1.8, 1.3},  // 1.8 + 0.7; the flange's ψ is 0
        {"end moments ψ = 1", 0, 2, 1, 1.0, 1.1, 1.8, 1.4},
        {"lower flange's ψ = 0.5", 0, 3, 2, 0.0, 1.8, 1.45, 1.4},
        {"distributed load", 1, 0, 1, 0.0, 1.3, 1.3, 1.45},  // z: 1.8 − 0.7·0.5
        {"concentrated load", 2, 1, 1, 0.0, 1.4, 1.4, 1.3},
        {"two point loads", 3, 1, 1, 0.0, 1.4, 1.4, 1.3},
    };
    for (const auto& c : cases) {
        IpeMember t;
        t.in.def.params.LoadY = c.loadY;
        t.in.def.params.LoadZ = c.loadZ;
        t.r.CompressedFlange = c.flange;
        t.in.Values({{10, c.psiY}, {16, 0.5}, {22, 0.0}, {28, 0.5}});
        steelno::ComputeEquivalentMomentFactors(t.p);
        ExpectHandValue(t.r.BetaMY, c.betaMY, c.name);
        ExpectHandValue(t.r.BetaMLT, c.betaMLT, c.name);
        ExpectHandValue(t.r.BetaMLT2, c.betaMLT, c.name);
        ExpectHandValue(t.r.BetaMZ, c.betaMZ, c.name);
    }
}

TEST(NsMemberStability, EndMomentsWithTransverseLoadCombineTheFactors)
{
    const struct {
        double end1, end2, between, smallest, largest, psi;
        double beta;
    } cases[] = {
        // ΔM = 0: 1.0
        {50.0, 50.0, 50.0, 50.0, 50.0, 1.0, 1.0},
        // βψ = 1.8; MQ = |0 − 100| = 100, ΔM = 100: 1.8 + 1·(1.3 − 1.8)
        {0.0, 0.0, 100.0, 0.0, 100.0, 0.0, 1.3},
        // βψ = 2.5; MQ = |0 − 80| = 80, ΔM = 130: 2.5 + 80/130·(1.3 − 2.5)
        {-50.0, 50.0, 80.0, -50.0, 80.0, -1.0, 1.761538},
    };
    for (const auto& c : cases) {
        IpeMember t;
        t.in.def.params.LoadY = 4;
        t.in.def.params.LoadZ = 4;
        t.r.CompressedFlange = 1;
        t.in.Values({{5, c.end1}, {6, c.end2}, {7, c.between}, {8, c.smallest}, {9, c.largest}, {10, c.psi}});
        t.in.Values({{11, c.end1}, {12, c.end2}, {13, c.between}, {14, c.smallest}, {15, c.largest}, {16, c.psi}});
        t.in.Values({{17, c.end1}, {21, c.end2}, {18, c.between}, {19, c.smallest}, {20, c.largest}, {22, c.psi}});
        steelno::ComputeEquivalentMomentFactors(t.p);
        ExpectHandValue(t.r.BetaMY, c.beta, "βM,y");
        ExpectHandValue(t.r.BetaMZ, c.beta, "βM,z");
        ExpectHandValue(t.r.BetaMLT, c.beta, "βM,LT");
    }
}

TEST(NsMemberStability, InteractionFactorsMuAndK)
{
    // A·χ·βA·fy = 53.81e-4·1·1·235e6 = 1264535 N; Wpl,y/Wel,y = 1.14.
    constexpr double kSquash = 1264535.0;
    const struct {
        const char* name;
        SHORT sectionClass;
        double lambdaRel, betaM, N;
        double mu, k;
    } cases[] = {
        {"class 1: 0.5(2.6 − 4) + 0.14", 1, 0.5, 1.3, 0.0, -0.56, 1.0},
        {"class 3 has no plastic reserve", 3, 0.5, 1.3, 0.0, -0.7, 1.0},
        {"μ above 0.9 is cut", 1, 1.0, 2.5, 0.0, 0.9, 1.0},
        {"compression: 1 + 0.56·0.5", 1, 0.5, 1.3, 0.5 * kSquash, -0.56, 1.28},
        {"tension: 1 + 0.9 = 1.9 → 1.5", 3, 0.9, 2.5, -kSquash, 0.9, 1.5},
        {"below 0: 1 − 0.9·2 → 1.5", 3, 0.9, 2.5, 2.0 * kSquash, 0.9, 1.5},
    };
    for (const auto& c : cases) {
        IpeMember t;
        steelno::CODE_Result& r = t.r;
        r.SectionClass = c.sectionClass;
        r.WelY = r.WelZ = 100e-6;
        r.WplY = r.WplZ = 114e-6;
        r.LambdaRelY = r.LambdaRelZ = c.lambdaRel;
        r.BetaMY = r.BetaMZ = c.betaM;
        t.p.forces.N = c.N;
        steelno::ComputeInteractionFactors(t.p);
        ExpectHandValue(r.MuY, c.mu, c.name);
        ExpectHandValue(r.MuZ, c.mu, c.name);
        ExpectHandValue(r.KY, c.k, c.name);
        ExpectHandValue(r.KZ, c.k, c.name);
    }
}

// N = 200 kN, My = 60 kN·m (ψ = 0 about y and for the upper flange, a distributed load about z);
// Lk,y = 6 m, Lk,z = 3 m, lateral length 3 m with k = 1.
TEST(NsMemberStability, IpeBeamColumnThroughTheUfbRows)
{
    IpeMember t;
    steelno::CODE_Result& r = t.r;
    steelno::NS_MembParams& params = t.in.def.params;
    params.LaterBuck = 1;
    params.LoadY = 0;
    params.LoadZ = 1;
    t.in.def.Length[1] = 3.0;
    t.in.Values({{29, 6.0}, {33, 1.0}, {30, 3.0}, {34, 1.0}, {35, 1.0}, {10, 0.0}, {22, 0.0}});
    t.p.forces = {200e3, 60e3, 0.0, 0.0, 0.0};
    r.ForceCase = 5;
    r.SigmaN = 37.1678e6;        // 200e3/53.81e-4
    r.SigmaMyTop = 107.707e6;    // 60e3/8356e-8·0.15
    r.SigmaMyBottom = -107.707e6;

    steelno::SetupLateralBuckling(t.p);
    steelno::ComputeEquivalentMomentFactors(t.p);
    steelno::ComputeSectionResistances(t.p);
    steelno::CheckFlexuralBuckling(t.p);
    steelno::CheckLateralTorsionalBuckling(t.p);
    const double ufs = steelno::CheckSectionResistance(t.p);
    const double ufb = steelno::CheckMemberStability(t.p);

    EXPECT_EQ(r.CompressedFlange, 1);
    ExpectHandValue(r.BetaMY, 1.8, "βM,y");
    ExpectHandValue(r.BetaMLT, 1.8, "βM,LT");
    ExpectHandValue(r.BetaMZ, 1.3, "βM,z");
    // μy = 0.512694(3.6 − 4) + (628.4 − 557.1)/557.1; ky = 1 + 0.077093·200e3/(53.81e-4·0.920286·235e6)
    ExpectHandValue(r.MuY, -0.0770933, "μy");
    ExpectHandValue(r.KY, 1.013249, "ky");
    // μz = 0.953632(2.6 − 4) + (125.2 − 80.5)/80.5; kz = 1 + 0.779805·200e3/(53.81e-4·0.626664·235e6)
    ExpectHandValue(r.MuZ, -0.779805, "μz");
    ExpectHandValue(r.KZ, 1.196811, "kz");
    // Mcr = 1.88·π²·E·Iz/9·√(0.0209236 + 9·G·It/(π²·E·Iz)); λ̄LT = √(628.4e-6·235e6/Mcr)
    ExpectHandValue(r.Mcr, 471264.614, "Mcr");
    ExpectHandValue(r.LambdaRelLT, 0.559783, "λ̄LT");
    ExpectHandValue(r.ChiLT, 0.954317, "χLT");
    // μLT = 0.15·0.953632·1.8 − 0.15; kLT = 1 − 0.107481·200e3/(53.81e-4·0.626664·235e6)
    ExpectHandValue(r.MuLT, 0.107481, "μLT");
    ExpectHandValue(r.KLT, 0.972873, "kLT");
    // N/Nkd + ky·My/MplD,y = 200e3/720398.756 + 1.013249·60e3/134249.091 (c = 1)
    ExpectHandValue(r.UfbNM, 0.730476, "UFB[N_My]");
    // N/Nkd,z + kLT·My/(χLT·MplD,y) = 0.277624 + 0.972873·60e3/(0.954317·134249.091)
    ExpectHandValue(r.UfbNMLt, 0.733245, "UFB[N_My] with lateral buckling");
    EXPECT_EQ(r.UfbN, 0.0);
    EXPECT_EQ(r.UfbGoverning, 4);
    EXPECT_EQ(r.UfbLtActive, 1);
    ExpectHandValue(ufb, 0.733245, "UFB");
    // UFS[N] = 200e3/1149577.27; UFS[My] = UFS[N_My] = 60e3/134249.091 (the first of equals governs)
    ExpectHandValue(r.UfsN, 0.173977, "UFS[N]");
    ExpectHandValue(r.UfsNMy, 0.446930, "UFS[N_My]");
    EXPECT_EQ(r.UfsGoverning, 2);
    ExpectHandValue(ufs, 0.446930, "UFS");
    EXPECT_FALSE(t.p.Refused());
}

TEST(NsMemberStability, MemberInTensionTakesTheEffectiveMomentForLateralBuckling)
{
    IpeMember t;
    steelno::CODE_Result& r = t.r;
    t.in.def.params.LaterBuck = 1;
    t.p.forces = {-100e3, 60e3, 0.0, 0.0, 0.0};
    r.ForceCase = 5;
    r.SigmaN = -18.5839e6;  // −100e3/53.81e-4
    r.SigmaMyTop = 107.707e6;
    r.SigmaMyBottom = -107.707e6;
    r.MbD = 100e3;
    r.Nkd = 500e3;
    const double ufb = steelno::CheckMemberStability(t.p);
    // Meff = Wel,y(0.8σN + σtop) = 557.1e-6·(−14.8671e6 + 107.707e6)
    ExpectHandValue(r.MeffLT, 51721.11, "MeffLT");
    ExpectHandValue(r.UfbNMLt, 0.5172111, "UFB[N_My] with lateral buckling");
    EXPECT_EQ(r.UfbNM, 0.0);
    EXPECT_EQ(r.UfbGoverning, 0);
    EXPECT_EQ(r.UfbLtActive, 1);
    ExpectHandValue(ufb, 0.5172111, "UFB");
}

TEST(NsMemberStability, ClassFourAxialForceActsOnTheShiftedAxes)
{
    IpeMember t;
    steelno::CODE_Result& r = t.r;
    r.SectionClass = 4;
    r.ForceCase = 6;
    t.p.forces = {100e3, 0.0, 5e3, 0.0, 0.0};
    r.Nkd = 500e3;
    r.ENy = 0.01;
    r.KZ = 1.2;
    r.WeffY = 500e-6;
    r.WeffZ = 60e-6;
    steelno::CheckMemberStability(t.p);
    // 100e3/500e3 + 100e3·0.01/(500e-6·235e6/1.1) + 1.2·5e3/(60e-6·235e6/1.1)
    // = 0.2 + 1000/106818.18 + 6000/12818.182
    ExpectHandValue(r.UfbNM, 0.677447, "UFB[N_Mz]");
    EXPECT_EQ(r.UfbGoverning, 4);
}

// A class-4 welded I of unequal flanges (shape 48) under N alone: the effective section's shift
// ENy puts N off the axis and turned force case 4 into 5, so the lateral row is formed with
// My = 0 (N = 400 kN, ENy = 20 mm: N·ENy = 8 kN·m).
TEST(NsMemberStability, ClassFourShiftWithoutMomentTakesTheLateralRow)
{
    IpeMember t;
    steelno::CODE_Result& r = t.r;
    t.p.shape = 48;
    t.in.def.params.LaterBuck = 1;
    r.SectionClass = 4;
    r.ForceCase = 5;
    r.BuckActiveY = r.BuckActiveZ = 1;
    t.p.forces = {400e3, 0.0, 0.0, 0.0, 0.0};
    r.ENy = 0.02;
    r.Nkd = 700e3;
    r.NkdZ = 800e3;
    r.MbD = 15e3;
    r.KY = r.KZ = r.KLT = 1.0;
    r.WeffY = 400e-6;
    r.WeffZ = 60e-6;
    const double ufb = steelno::CheckMemberStability(t.p);
    // without lateral buckling: 400/700 + 8e3/(400e-6·235e6/1.1) = 0.571429 + 8e3/85454.55
    ExpectHandValue(r.UfbNM, 0.665046, "UFB[N_My]");
    // with lateral buckling: N/NkdZ + |N·ENy + kLT·0|/MbD = 400/800 + 8/15
    ExpectHandValue(r.UfbNMLt, 1.033333, "UFB[N_My] with lateral buckling");
    EXPECT_EQ(r.UfbLtActive, 1);
    ExpectHandValue(ufb, 1.033333, "UFB");
    EXPECT_FALSE(t.p.Refused());
}

// The flexural rows: a buckling resistance that vanished under a compression makes the point not
// checkable; without a buckling axis the row is 0 and the point stands.
TEST(NsMemberStability, VanishedBucklingResistance)
{
    const SHORT active[] = {0, 1};
    for (const SHORT a : active) {
        IpeMember t;
        t.r.ForceCase = 4;
        t.r.BuckActiveY = t.r.BuckActiveZ = a;
        t.r.Nkd = 0.0;
        t.p.forces.N = 10e3;
        EXPECT_EQ(steelno::CheckMemberStability(t.p), 0.0);
        EXPECT_EQ(t.p.reason, a ? steelno::kReasonNotEvaluable : 0);
    }
}

TEST(NsMemberStability, ForceCasesWithoutStabilityRows)
{
    const SHORT cases[] = {0, 2, 8};
    for (const SHORT forceCase : cases) {
        IpeMember t;
        t.r.ForceCase = forceCase;
        t.in.def.params.LaterBuck = 1;
        t.p.forces = {-10e3, 0.0, 5e3, 0.0, 0.0};
        t.r.Nkd = t.r.MbD = 1e5;
        EXPECT_EQ(steelno::CheckMemberStability(t.p), 0.0);
        EXPECT_EQ(t.r.UfbGoverning, 0);
        EXPECT_EQ(t.r.UfbLtActive, 0);
    }
}

}  // namespace
