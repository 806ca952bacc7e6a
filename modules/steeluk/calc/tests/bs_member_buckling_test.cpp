// The member-buckling ratios of a beam-column worked by hand through the interactions of the I
// and H sections, of the hollow sections and the general ones through the corner rule, the
// governing selection, and the made-up or missing data that refuse the point instead of giving a
// smaller ratio.
#include <gtest/gtest.h>

#include <limits>

#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"
#include "modules/steeluk/calc/tests/bs_step_point.h"

namespace {

using steeluk::BsPoint;
using steeluk::CODE_Result;
using steeluk::testing::BsStepPoint;

constexpr SHORT kFamilyRolledI = 4;
constexpr SHORT kFamilyHollow = 11;
constexpr SHORT kFamilyAngle = 1;

// The beam-column: Fc 500 kN, Pcy 2000 kN, Pcz 1000 kN, so a = 0.25 and c = 0.5;
// my 0.9, MyMax 200 kNm, McY1 400 kNm: my MyMax / McY1 = 0.45;
// mz 0.8, MzMax -30 kNm, McZ1 100 kNm: mz |MzMax| / McZ1 = 0.24; myz 1.0: myz |MzMax| / McZ1 = 0.3;
// mLT 0.6, MLT -250 kNm, Mb 300 kNm: mLT |MLT| / Mb = 0.5.
struct BeamColumn : ::testing::Test {
    BsStepPoint s;
    BsPoint p{s.in, s.in.def, s.r};

    void SetUp() override
    {
        p.forces.N = 500e3;
        CODE_Result& r = s.r;
        r.PcyResistance = 2000e3;
        r.PczResistance = 1000e3;
        r.FactorMy = 0.9;
        r.MyMax = 200e3;
        r.McY1 = 400e3;
        r.FactorMz = 0.8;
        r.FactorMyz = 1.0;
        r.MzMax = -30e3;
        r.McZ1 = 100e3;
        r.FactorMLT = 0.6;
        r.MomentLT = -250e3;
        r.Mb = 300e3;
    }

    double Run(SHORT family, SHORT forceCase)
    {
        s.r.SectionFamily = family;
        s.r.ForceCase = forceCase;
        return steeluk::MemberBucklingRatio(p);
    }
};

TEST_F(BeamColumn, IAndHSectionsUnderAxialForceAndBiaxialBending)
{
    const double ufb = Run(kFamilyRolledI, 7);
    const CODE_Result& r = s.r;
    EXPECT_FALSE(p.Refused());
    EXPECT_NEAR(r.UfbMy, 0.5, 1e-12);
    // a + (1 + 0.5 a) 0.45 + 0.5 * 0.3 = 0.25 + 1.125 * 0.45 + 0.15 = 0.90625
    EXPECT_NEAR(r.UfbNyMyMzA, 0.90625, 1e-12);
    // c + 0.5 + (1 + c) 0.24 = 0.5 + 0.5 + 1.5 * 0.24 = 1.36
    EXPECT_NEAR(r.UfbNzMyMzA, 1.36, 1e-12);
    // (1 + 0.5 a) / (1 - a) 0.45 + (1 + c) / (1 - c) 0.24 = 1.5 * 0.45 + 3 * 0.24 = 1.395
    EXPECT_NEAR(r.UfbNMyMzA, 1.395, 1e-12);
    EXPECT_EQ(r.UfbNyMyMzB, 0.0);
    EXPECT_EQ(r.GoverningUFB, 6);
    EXPECT_EQ(r.GoverningLTB, 3);
    EXPECT_NEAR(ufb, 1.395, 1e-12);
}

TEST_F(BeamColumn, HollowSectionsUnderAxialForceAndBiaxialBending)
{
    const double ufb = Run(kFamilyHollow, 7);
    const CODE_Result& r = s.r;
    EXPECT_FALSE(p.Refused());
    EXPECT_NEAR(r.UfbNyMyMzB, 0.90625, 1e-12);
    // c + 0.5 + (1 + 0.5 c) 0.24 = 1.0 + 1.25 * 0.24 = 1.3
    EXPECT_NEAR(r.UfbNzMyMzB, 1.3, 1e-12);
    // 1.5 * 0.45 + (1.25 / 0.5) 0.24 = 0.675 + 0.6 = 1.275
    EXPECT_NEAR(r.UfbNMyMzB, 1.275, 1e-12);
    EXPECT_EQ(r.UfbNMyMzA, 0.0);
    EXPECT_EQ(r.GoverningUFB, 11);
    EXPECT_EQ(r.GoverningLTB, 5);
    EXPECT_NEAR(ufb, 1.3, 1e-12);
}

TEST_F(BeamColumn, AxialForceWithOneMomentByFamily)
{
    // Case 5, I: a + 1.125 * 0.45 = 0.75625 (index 2); c + 0.5 = 1.0 (index 2) governs.
    EXPECT_NEAR(Run(kFamilyRolledI, 5), 1.0, 1e-12);
    EXPECT_NEAR(s.r.UfbNyMyA, 0.75625, 1e-12);
    EXPECT_NEAR(s.r.UfbNzMyA, 1.0, 1e-12);
    EXPECT_EQ(s.r.GoverningUFB, 2);
    EXPECT_EQ(s.r.GoverningLTB, 2);

    // Case 6, I: c + (1 + c) 0.24 = 0.86; a + 0.5 * 0.3 = 0.4.
    s.r = CODE_Result{};
    SetUp();
    EXPECT_NEAR(Run(kFamilyRolledI, 6), 0.86, 1e-12);
    EXPECT_NEAR(s.r.UfbNyMzA, 0.4, 1e-12);
    EXPECT_EQ(s.r.GoverningUFB, 3);

    // Case 6, hollow: c + (1 + 0.5 c) 0.24 = 0.8; a + 0.15 = 0.4.
    s.r = CODE_Result{};
    SetUp();
    EXPECT_NEAR(Run(kFamilyHollow, 6), 0.8, 1e-12);
    EXPECT_NEAR(s.r.UfbNyMzB, 0.4, 1e-12);
    EXPECT_EQ(s.r.GoverningUFB, 8);
}

TEST_F(BeamColumn, HollowWithoutLateralBucklingTakesHalfTheMomentOverMcy)
{
    // LT off: mLT 1.0, MLT 200 kNm: c + 0.5 * 200 / 400 = 0.75; UfbLT 0; a + 1.125 * 0.45 = 0.75625.
    s.in.def.LaterBuck = steeluk::kLaterBuckNotChecked;
    s.r.FactorMLT = 1.0;
    s.r.MomentLT = 200e3;
    EXPECT_NEAR(Run(kFamilyHollow, 5), 0.75625, 1e-12);
    EXPECT_EQ(s.r.UfbMy, 0.0);
    EXPECT_NEAR(s.r.UfbNzMyB, 0.75, 1e-12);
    EXPECT_EQ(s.r.GoverningUFB, 7);
    EXPECT_EQ(s.r.GoverningLTB, 4);
}

TEST_F(BeamColumn, AxialForceAloneAndTheAxesThatBuckle)
{
    // 500 / min(2000, 1000) = 0.5
    EXPECT_NEAR(Run(kFamilyRolledI, 4), 0.5, 1e-12);
    EXPECT_EQ(s.r.GoverningUFB, 1);
    s.r.BucklingY = 0;
    s.r.BucklingZ = 0;
    EXPECT_EQ(Run(kFamilyRolledI, 4), 0.0);
    EXPECT_EQ(s.r.UfbN, 0.0);
}

TEST_F(BeamColumn, CasesWithoutMemberBucklingGiveNoRatio)
{
    for (SHORT fc : {0, 2, 8}) {
        EXPECT_EQ(Run(kFamilyRolledI, fc), 0.0) << fc;
        EXPECT_EQ(s.r.GoverningUFB, 0);
        EXPECT_EQ(s.r.GoverningLTB, 0);
    }
    // Bending about y alone: mLT |MLT| / Mb = 0.5.
    EXPECT_NEAR(Run(kFamilyHollow, 1), 0.5, 1e-12);
    EXPECT_EQ(s.r.GoverningLTB, 1);
}

TEST_F(BeamColumn, AmplifiedFormIsZeroAboveTheCompressionResistance)
{
    // Fc 2500 kN: a = 1.25, c = 2.5; a + (1 + 0.5 a) 0.45 + 0.15 = 1.25 + 0.73125 + 0.15 = 2.13125;
    // c + 0.5 + (1 + c) 0.24 = 2.5 + 0.5 + 0.84 = 3.84 governs.
    p.forces.N = 2500e3;
    EXPECT_NEAR(Run(kFamilyRolledI, 7), 3.84, 1e-12);
    EXPECT_EQ(s.r.UfbNMyMzA, 0.0);
    EXPECT_NEAR(s.r.UfbNyMyMzA, 2.13125, 1e-12);
    // At Fc = Pcz exactly (c = 1) the amplified form has no value and is not formed.
    s.r = CODE_Result{};
    SetUp();
    p.forces.N = 1000e3;
    Run(kFamilyHollow, 7);
    EXPECT_FALSE(p.Refused());
    EXPECT_EQ(s.r.UfbNMyMzB, 0.0);
}

TEST_F(BeamColumn, VanishedOrMadeUpDivisorsRefuseThePoint)
{
    struct Case {
        const char* what;
        double CODE_Result::*field;
        double value;
    };
    const Case cases[] = {
        {"McY1 0", &CODE_Result::McY1, 0.0},
        {"McZ1 negative", &CODE_Result::McZ1, -100e3},
        {"Mb NaN", &CODE_Result::Mb, std::numeric_limits<double>::quiet_NaN()},
        {"Pcy 0", &CODE_Result::PcyResistance, 0.0},
        {"Pcz infinite", &CODE_Result::PczResistance, std::numeric_limits<double>::infinity()},
        {"MyMax NaN", &CODE_Result::MyMax, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        s.r = CODE_Result{};
        SetUp();
        p.reason = 0;
        s.r.*c.field = c.value;
        EXPECT_EQ(Run(kFamilyRolledI, 7), 0.0) << c.what;
        EXPECT_EQ(p.reason, steeluk::kReasonBucklingNotEvaluable) << c.what;
    }
}

TEST_F(BeamColumn, NoDemandOverAVanishedCapacityIsNoRatio)
{
    // No moment about z: the z terms are 0 whatever McZ1 is. Case 5, I: 0.75625 and 1.0.
    s.r.MzMax = 0.0;
    s.r.McZ1 = 0.0;
    EXPECT_NEAR(Run(kFamilyRolledI, 5), 1.0, 1e-12);
    EXPECT_FALSE(p.Refused());
}

// The general interactions through the corner rule, on the beam-column with elastic capacities
// MeY1 600, MeY2 400, MeZ1 80, MeZ2 120 kNm: y1 = 0.9 * 200 / 600 = 0.3, y2 = 180 / 400 = 0.45,
// z1 = 0.8 * -30 / 80 = -0.3, z2 = -24 / 120 = -0.2; mLT MLT / Mb = 0.6 * -250 / 300 = -0.5.
struct GeneralBeamColumn : BeamColumn {
    void SetUp() override
    {
        BeamColumn::SetUp();
        CODE_Result& r = s.r;
        r.PyZy1 = 600e3;
        r.PyZy2 = 400e3;
        r.PyZz1 = 80e3;
        r.PyZz2 = 120e3;
    }

    double RunShape(SHORT shape, SHORT family, SHORT forceCase)
    {
        p.shape = shape;
        return Run(family, forceCase);
    }
};

TEST_F(GeneralBeamColumn, AngleUnderAxialForceAndBendingTakesTheGoverningCorners)
{
    // Angle (shape 1, family 1), case 5. General: n = 500 / min(2000, 1000) = 0.5; the first
    // corner is none for the shape; |n + y1 + z2| = 0.6, |n - y2 + z2| = 0.15, |n - y2 - z1| = 0.35.
    // Lateral: n = 500 / 1000 = 0.5, y = -0.5 at both fibres, z from the point's capacities:
    // |n + y + z2| = 0.2, |n - y + z2| = 0.8, |n - y - z1| = 1.3 (with the overwritten MeZ1 of the
    // general corner, z1 would read -0.2 and give 1.2).
    const double ufb = RunShape(1, kFamilyAngle, 5);
    const CODE_Result& r = s.r;
    EXPECT_FALSE(p.Refused());
    EXPECT_NEAR(r.UfbNMyMz, 0.6, 1e-12);
    EXPECT_NEAR(r.UfbNMyMzLT, 1.3, 1e-12);
    EXPECT_NEAR(r.UfbMy, 0.5, 1e-12);
    EXPECT_EQ(r.GoverningUFB, 12);
    EXPECT_EQ(r.GoverningLTB, 6);
    EXPECT_NEAR(ufb, 1.3, 1e-12);
    // The record shows the capacities of the governing corners: the second takes MeZ2 for MeZ1,
    // the fourth MeY2 for MeY1.
    EXPECT_EQ(r.PyZz1, 120e3);
    EXPECT_EQ(r.PyZy1, 400e3);
    EXPECT_EQ(r.PyZz2, 120e3);
    EXPECT_EQ(r.PyZy2, 400e3);
}

TEST_F(GeneralBeamColumn, ForceCasesOfTheOtherFamilies)
{
    // Case 6 takes the general ratio and the lateral one only: 0.6 and 0.5.
    EXPECT_NEAR(RunShape(1, kFamilyAngle, 6), 0.6, 1e-12);
    EXPECT_EQ(s.r.UfbNMyMzLT, 0.0);
    EXPECT_EQ(s.r.GoverningUFB, 12);
    // Case 7 as case 5.
    s.r = CODE_Result{};
    SetUp();
    EXPECT_NEAR(RunShape(1, kFamilyAngle, 7), 1.3, 1e-12);
    EXPECT_NEAR(s.r.UfbNMyMz, 0.6, 1e-12);
}

TEST_F(GeneralBeamColumn, ISectionBentAboutBothAxes)
{
    // Case 3 on a rolled I (shape 20), no axial force, symmetric capacities MeY 400, MeZ 100:
    // y = 0.45, z = -0.24. General: |y - z| = 0.69 at the first corner (the third's equal 0.69
    // does not replace it). Lateral: |-0.5 + 0.24| = 0.26, |-0.5 - 0.24| = 0.74 at the second.
    p.forces.N = 0.0;
    s.r.PyZy1 = 400e3;
    s.r.PyZz1 = 100e3;
    s.r.PyZz2 = 100e3;
    const double ufb = RunShape(20, kFamilyRolledI, 3);
    EXPECT_FALSE(p.Refused());
    EXPECT_NEAR(s.r.UfbNMyMz, 0.69, 1e-12);
    EXPECT_NEAR(s.r.UfbNMyMzLT, 0.74, 1e-12);
    EXPECT_NEAR(s.r.UfbMy, 0.5, 1e-12);
    EXPECT_EQ(s.r.GoverningLTB, 6);
    EXPECT_NEAR(ufb, 0.74, 1e-12);
}

TEST_F(GeneralBeamColumn, TensionAddsNoAxialTermAndNeedsNoCompressionResistance)
{
    // N -100 kN: Pcy, Pcz were never formed. General: |y1 + z2| = 0.1, |-y2 + z2| = 0.65,
    // |-y2 - z1| = 0.15; lateral: |y + z2| = 0.7, |-y + z2| = 0.3, |-y - z1| = 0.8.
    p.forces.N = -100e3;
    s.r.PcyResistance = 0.0;
    s.r.PczResistance = 0.0;
    EXPECT_NEAR(RunShape(1, kFamilyAngle, 5), 0.8, 1e-12);
    EXPECT_FALSE(p.Refused());
    EXPECT_NEAR(s.r.UfbNMyMz, 0.65, 1e-12);
    EXPECT_NEAR(s.r.UfbNMyMzLT, 0.8, 1e-12);
}

TEST_F(GeneralBeamColumn, ShapeFiveTakesItsMomentCapacitiesAboutZ)
{
    // Shape 5 (family 2): candidates |n + y1|, |n + z2|, |n - y2|, |n - z1| with z over McZ1 40 and
    // McZ2 60 kNm: z1 = -24 / 40 = -0.6, z2 = -0.4; 0.8, 0.1, 0.05, 1.1 (over MeZ1 it would be 0.8).
    s.r.McZ1 = 40e3;
    s.r.McZ2 = 60e3;
    RunShape(5, 2, 6);
    EXPECT_FALSE(p.Refused());
    EXPECT_NEAR(s.r.UfbNMyMz, 1.1, 1e-12);
}

TEST_F(GeneralBeamColumn, AxesThatDoNotBuckleGiveNoFlexuralGeneralRatio)
{
    // Both axes off: no flexural general ratio; the lateral one stands (Pcz is then the section's
    // Pc, here 1000 kN as before): 1.3.
    s.r.BucklingY = 0;
    s.r.BucklingZ = 0;
    EXPECT_NEAR(RunShape(1, kFamilyAngle, 5), 1.3, 1e-12);
    EXPECT_EQ(s.r.UfbNMyMz, 0.0);
    EXPECT_NEAR(s.r.UfbNMyMzLT, 1.3, 1e-12);
    // Lateral buckling off: the lateral ratios are none.
    s.r = CODE_Result{};
    SetUp();
    s.in.def.LaterBuck = steeluk::kLaterBuckNotChecked;
    RunShape(1, kFamilyAngle, 5);
    EXPECT_EQ(s.r.UfbNMyMzLT, 0.0);
    EXPECT_EQ(s.r.UfbMy, 0.0);
}

TEST_F(GeneralBeamColumn, MadeUpDivisorsOfTheGeneralRatiosRefuseThePoint)
{
    struct Case {
        const char* what;
        double CODE_Result::*field;
        double value;
    };
    const Case cases[] = {
        {"MeY1 0", &CODE_Result::PyZy1, 0.0},
        {"MeZ2 negative", &CODE_Result::PyZz2, -120e3},
        {"MeY2 infinite", &CODE_Result::PyZy2, std::numeric_limits<double>::infinity()},
        {"Mb infinite", &CODE_Result::Mb, std::numeric_limits<double>::infinity()},
        {"Mb 0", &CODE_Result::Mb, 0.0},
        {"Pcy NaN", &CODE_Result::PcyResistance, std::numeric_limits<double>::quiet_NaN()},
        {"Pcz 0", &CODE_Result::PczResistance, 0.0},
        {"MzMax NaN", &CODE_Result::MzMax, std::numeric_limits<double>::quiet_NaN()},
        {"mLT infinite", &CODE_Result::FactorMLT, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        s.r = CODE_Result{};
        SetUp();
        p.reason = 0;
        s.r.*c.field = c.value;
        EXPECT_EQ(RunShape(1, kFamilyAngle, 5), 0.0) << c.what;
        EXPECT_EQ(p.reason, steeluk::kReasonBucklingNotEvaluable) << c.what;
    }
    // No moment about z: its capacities may be none.
    s.r = CODE_Result{};
    SetUp();
    p.reason = 0;
    s.r.MzMax = 0.0;
    s.r.PyZz1 = 0.0;
    s.r.PyZz2 = 0.0;
    RunShape(1, kFamilyAngle, 5);
    EXPECT_FALSE(p.Refused());
}

}  // namespace
