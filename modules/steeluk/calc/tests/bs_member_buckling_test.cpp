// The member-buckling ratios of a beam-column worked by hand through the interactions of the I
// and H sections and of the hollow sections, the governing selection, and the made-up or missing
// data that refuse the point instead of giving a smaller ratio.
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
        EXPECT_EQ(p.reason, steeluk::kReasonNotEvaluable) << c.what;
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

TEST_F(BeamColumn, GeneralInteractionsAreNotMadeWithoutTheCornerRule)
{
    Run(kFamilyAngle, 5);
    EXPECT_EQ(p.reason, steeluk::kReasonCheckNotBuilt);
    p.reason = 0;
    Run(kFamilyRolledI, 3);
    EXPECT_EQ(p.reason, steeluk::kReasonCheckNotBuilt);
}

}  // namespace
