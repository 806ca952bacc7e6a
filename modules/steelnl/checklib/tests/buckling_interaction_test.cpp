// Compression with bending on the test model's I section, worked by hand. The member is 10 mm
// long so that its lateral-buckling check stops at once (status 1); buckling lengths 4000.
// Nc = 669750; Mu,y = 235 * 2.207e5 = 51864500; Mu,z = 235 * 4.461e4 = 10483350 (class 1).
// y, curve a: NE = 2516934.18, lambda = 0.515846, e0 = 0.315846 * 0.21 * Mu,y / Nc = 5.136328.
// z, curve b: NE = 184462.906, lambda = 1.905469, e0 = 1.705469 * 0.34 * Mu,z / Nc = 9.076325.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/check_lines.h"
#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/tests/buckling_model.h"

namespace {

using namespace nenlib;

struct InteractionCase : BucklingModel {
    int16_t ltbStatus = -1;

    InteractionCase()
    {
        model.Member.Length = model.Member.Length2 = 10.0f;
        model.Geometry.Flags[kFlagMomentShapeY] = model.Geometry.Flags[kFlagMomentShapeZ] = 1;
        model.Results.MaxCompression = -100000.0f;
        model.Results.BucklingCurve[0] = 1;
        model.Results.BucklingCurve[1] = 2;
        model.Member.AxialY = model.Member.AxialZ = -100000.0f;
        Forces(1).My = 2e7f;  // end A
        Forces(1).Mz = 1e6f;
        Forces(2).My = -1e7f;  // end B
        Forces(4).My = 5e6f;   // mid-span
        Forces(4).Mz = 2e6f;
    }
    void Run() { CheckBucklingInteraction(&context, &model, &ltbStatus); }
    const NLIB_CheckLine* Line1() const { return FindLine(22241, 22492, false); }
    const NLIB_CheckLine* Line2() const { return FindLine(22241, 22493, false); }
};

TEST(CheckBucklingInteraction, TermsOfBothLinesWorkedByHand)
{
    InteractionCase t;
    t.Run();
    EXPECT_EQ(t.ltbStatus, 1);
    const NLIB_MemberResults& r = t.model.Results;
    EXPECT_TRUE(NearRel(5.13632795, r.Imperfection[0]));
    EXPECT_TRUE(NearRel(9.07632533, r.Imperfection[1]));
    // n = NE / 100000
    EXPECT_TRUE(NearRel(25.1693418, r.Amplification[0]));
    EXPECT_TRUE(NearRel(1.84462906, r.Amplification[1]));
    // Meq,y = max(5e6, 0.85 * 2e7); Meq,z = max(2e6, 0.85 * 1e6)
    EXPECT_TRUE(NearRel(1.7e7, r.EquivalentMoment[0]));
    EXPECT_TRUE(NearRel(2e6, r.EquivalentMoment[1]));
    EXPECT_EQ(r.MomentShare[0], 1.0f);
    EXPECT_EQ(r.MomentShare[1], 1.0f);
    // Ay = 25.169342 / 24.169342 = 1.041375; Az = 1.844629 / 0.844629 = 2.183952; nt = 100000 / 669750
    // ty1 = (1.7e7 / Mu,y + 100000 * 5.136328 / Mu,y) * Ay = 0.351652; tz1 = 2e6 * Az / Mu,z = 0.416651
    // ty2 = 1.7e7 * Ay / Mu,y = 0.341339; tz2 = (100000 * 9.076325 + 2e6) * Az / Mu,z = 0.605735
    const NLIB_CheckLine* l1 = t.Line1();
    const NLIB_CheckLine* l2 = t.Line2();
    ASSERT_NE(l1, nullptr);
    ASSERT_NE(l2, nullptr);
    EXPECT_EQ(l1->Clause1, 26771);
    EXPECT_EQ(l1->Status, 3);
    EXPECT_EQ(l1->Value, 0.0f);
    EXPECT_TRUE(NearRel(0.149309444, l1->C1));
    EXPECT_TRUE(NearRel(0.351651990, l1->C2));
    EXPECT_TRUE(NearRel(0.416651487, l1->C3));
    EXPECT_TRUE(NearRel(0.917612921, l1->Ratio));
    EXPECT_TRUE(NearRel(0.149309444, l2->C1));
    EXPECT_TRUE(NearRel(0.341338881, l2->C2));
    EXPECT_TRUE(NearRel(0.605734709, l2->C3));
    EXPECT_TRUE(NearRel(1.096383034, l2->Ratio));
}

TEST(CheckBucklingInteraction, TheSmallestLtbFactorDividesTheYMomentOnly)
{
    InteractionCase t;
    t.model.Member.Work[kWorkLtbFactorMin] = 0.8f;
    t.Run();
    // ty1 = (1.7e7 / (Mu,y * 0.8) + 100000 * 5.136328 / Mu,y) * Ay = 0.436987;
    // ty2 = 1.7e7 * Ay / (Mu,y * 0.8) = 0.426674; the z terms as before
    EXPECT_TRUE(NearRel(0.436986710, t.Line1()->C2));
    EXPECT_TRUE(NearRel(0.416651487, t.Line1()->C3));
    EXPECT_TRUE(NearRel(0.426673602, t.Line2()->C2));
    EXPECT_TRUE(NearRel(0.605734709, t.Line2()->C3));
}

TEST(CheckBucklingInteraction, SwayShapesShareTheMomentsCrosswise)
{
    InteractionCase t;
    t.model.Geometry.Flags[kFlagMomentShapeY] = t.model.Geometry.Flags[kFlagMomentShapeZ] = 2;
    t.Run();
    const NLIB_MemberResults& r = t.model.Results;
    // l = 4000 against L = 10: f = 0.6. Meq,y = max(|5e6 + 0.1 (2e7 + 1e7)|, 0.6 * 2e7) = 1.2e7;
    // Meq,z = max(|2e6 + 0.1 * 1e6|, 0.6 * 1e6) = 2.1e6; rho = sqrt(1.44e14 + 4.41e12) = 1.2182364e7
    EXPECT_TRUE(NearRel(1.2e7, r.EquivalentMoment[0]));
    EXPECT_TRUE(NearRel(2.1e6, r.EquivalentMoment[1]));
    EXPECT_TRUE(NearRel(0.985030467, r.MomentShare[0]));
    EXPECT_TRUE(NearRel(0.172380332, r.MomentShare[1]));
    // tz1 = 2.1e6 * ky * Az / Mu,z = 0.430935; ty2 = 1.2e7 * kz * Ay / Mu,y = 0.041534
    EXPECT_TRUE(NearRel(0.251258201, t.Line1()->C2));
    EXPECT_TRUE(NearRel(0.430935129, t.Line1()->C3));
    EXPECT_TRUE(NearRel(0.041534195, t.Line2()->C2));
    EXPECT_TRUE(NearRel(0.626567284, t.Line2()->C3));
}

TEST(CheckBucklingInteraction, AboveTheEulerForceTheTermIsAtLeast2AndMessage20)
{
    InteractionCase t;
    t.model.Member.AxialZ = -400000.0f;  // n = 184462.906 / 400000 = 0.461 -> 1.001
    t.Run();
    EXPECT_TRUE(NearRel(1.001, t.model.Results.Amplification[1]));
    const NLIB_CheckLine* m = t.FindLine(22241, 22503, true);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Value, 20.0f);
    // both z terms: max(2, 400000 / 184462.906) = 2.168458
    EXPECT_TRUE(NearRel(2.16845765, t.Line1()->C3));
    EXPECT_TRUE(NearRel(2.16845765, t.Line2()->C3));
    EXPECT_TRUE(NearRel(0.149309444 + 0.351651990 + 2.16845765, t.Line1()->Ratio));
}

TEST(CheckBucklingInteraction, JustAboveTheRaisedAmplificationTheTermIs2WithoutMessage)
{
    InteractionCase t;
    t.model.Member.AxialZ = -184186.626f;  // n = 1.0015
    t.Run();
    EXPECT_TRUE(NearRel(1.0015, t.model.Results.Amplification[1]));
    EXPECT_FALSE(t.HasMessage(20));
    EXPECT_EQ(t.Line1()->C3, 2.0f);
    EXPECT_EQ(t.Line2()->C3, 2.0f);
    EXPECT_GT(t.Line1()->Ratio, 2.0f);
}

TEST(CheckBucklingInteraction, NoBucklingForceNoAmplification)
{
    InteractionCase t;
    t.model.Member.AxialY = -0.5f;
    t.Run();
    EXPECT_EQ(t.model.Results.Amplification[0], 1e10f);
    // ty1 = 1.7e7 / Mu,y + 0.5 * 5.136328 / Mu,y = 0.327777; ty2 = 1.7e7 / Mu,y = 0.327777
    EXPECT_TRUE(NearRel(0.327777238, t.Line1()->C2));
    EXPECT_TRUE(NearRel(0.327777189, t.Line2()->C2));
}

struct MomentsCase : BucklingModel {
    MomentsCase() { model.Geometry.Flags[kFlagMomentShapeY] = model.Geometry.Flags[kFlagMomentShapeZ] = 2; }
    float Meq(int axis)
    {
        EquivalentMoments(&context, &model);
        return model.Results.EquivalentMoment[axis];
    }
};

TEST(EquivalentMoments, SwayShapeTakesAFifthOrAThirdOfTheLargerEndMoment)
{
    MomentsCase t;
    t.Forces(1).My = 2e7f;
    t.Forces(2).My = -1e7f;
    // Mmid 0: max(|0 + 0.1 (2e7 + 1e7)|, f * 2e7); l = L = 4000: f = 0.4
    EXPECT_TRUE(NearRel(8e6, t.Meq(0)));
    t.model.Member.BucklingLengthY = 4079.0f;  // 79 / 4000 below 2 %
    EXPECT_TRUE(NearRel(8e6, t.Meq(0)));
    t.model.Member.BucklingLengthY = 4080.0f;  // 2 % exactly: f = 0.6
    EXPECT_TRUE(NearRel(1.2e7, t.Meq(0)));
}

TEST(EquivalentMoments, EqualEndMomentsKeepEndAAsTheLarger)
{
    MomentsCase t;
    t.Forces(1).My = -1e7f;
    t.Forces(2).My = 1e7f;
    t.Forces(4).My = 5e6f;
    // Mlarge = -1e7 (end A), Msmall = 1e7: |5e6 + 0.1 (-2e7)| = 3e6 against 0.4 * 1e7
    EXPECT_TRUE(NearRel(4e6, t.Meq(0)));
}

TEST(EquivalentMoments, OtherShapesTakeMidSpanOrEightyFivePercent)
{
    MomentsCase t;
    t.model.Geometry.Flags[kFlagMomentShapeZ] = 1;
    t.Forces(1).Mz = 1e6f;
    t.Forces(2).Mz = -3e6f;
    t.Forces(4).Mz = 2e6f;
    EXPECT_TRUE(NearRel(2.55e6, t.Meq(1)));  // 0.85 * 3e6
    t.Forces(4).Mz = -3e6f;
    EXPECT_TRUE(NearRel(3e6, t.Meq(1)));
}

TEST(EquivalentMoments, Message42TakesTheLargerMomentAtTheCalculationPoint)
{
    MomentsCase t;
    t.model.Geometry.Flags[kFlagMomentShapeY] = t.model.Geometry.Flags[kFlagMomentShapeZ] = 1;
    t.Forces(4).My = 5e6f;
    t.Forces(3).My = -3e7f;
    t.Forces(3).Mz = 4e6f;
    EXPECT_TRUE(NearRel(5e6, t.Meq(0)));
    EXPECT_EQ(t.Meq(1), 0.0f);
    AddMessage(&t.context, &t.model.CheckLineCount, &t.model.CheckLines, 0, 0.0f, 26771, 22106, 0, 42);
    EXPECT_TRUE(NearRel(3e7, t.Meq(0)));
    EXPECT_TRUE(NearRel(4e6, t.Meq(1)));
}

}  // namespace
