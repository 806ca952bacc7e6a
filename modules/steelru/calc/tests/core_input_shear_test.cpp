// Mid-height shear stresses tau = Q alpha / D, D = I t / S, worked by hand.
#include <gtest/gtest.h>

#include "modules/steelru/calc/input_shear.h"

namespace {

using steelru::SectionValues;

TEST(CoreInputShear, AngleDivisorsFromTheFirstMoments)
{
    // Shape 1: Dy = Iz tf / (|d16 - p8/2| tf p8) = 2e-6·0.01/(0.02·0.01·0.02) = 0.005;
    // Dz = Iy tw / (|d18 - p3/2| tw p3) = 4e-6·0.008/(0.03·0.008·0.04) = 0.003333.
    SectionValues s;
    s.start[22] = 2e-6;
    s.start[11] = 0.01;
    s.start[16] = 0.03;
    s.start[8] = 0.02;
    s.start[21] = 4e-6;
    s.start[10] = 0.008;
    s.start[18] = 0.05;
    s.start[3] = 0.04;
    const steelru::ShearDivisorPair d = steelru::MidHeightShearDivisors(1, s, {});
    EXPECT_NEAR(d.y, 0.005, 1e-15);
    EXPECT_NEAR(d.z, 4e-6 / 1.2e-3, 1e-15);
}

TEST(CoreInputShear, TubeDivisorFromItsWall)
{
    // Shape 36: (2/3)((b/2)^3 - ((b-2tw)/2)^3) = (2/3)(1.25e-4 - 9.1125e-5) = 2.258333e-5;
    // D = 2·Iz·tw / that = 2·1e-6·0.005/2.258333e-5 = 4.428044e-4, the same for both.
    SectionValues s;
    s.start[5] = 0.1;
    s.start[10] = 0.005;
    s.start[22] = 1e-6;
    const steelru::ShearDivisorPair d = steelru::MidHeightShearDivisors(36, s, {});
    EXPECT_NEAR(d.y, 1e-8 / (2.0 / 3.0 * 3.3875e-5), 1e-15);
    EXPECT_DOUBLE_EQ(d.z, d.y);
}

TEST(CoreInputShear, RolledIBeamAndItsShape25Variant)
{
    // Dz of shape 10, with kappa = 1 - pi/4: (h/2 - tf - r)·2r²κ + b tf (d18 - tf/2) + tw (d18 - tf)²/2
    // = (0.1-0.0085-0.009)·2·8.1e-5·0.2146018 + 0.1·0.0085·0.09575 + 0.0052·0.0915²/2
    // = 2.86815e-6 + 8.13875e-5 + 2.176785e-5 = 1.060235e-4 (S); D = 1.84e-5·0.0052/S.
    SectionValues s;
    s.start[2] = 0.2;
    s.start[5] = 0.1;
    s.start[10] = 0.0052;
    s.start[11] = 0.0085;
    s.start[15] = 0.009;
    s.start[18] = 0.1;
    s.start[21] = 1.84e-5;
    s.start[22] = 1.15e-6;
    s.start[8] = 0.02;
    const double sz = 0.0825 * 2 * 8.1e-5 * 0.21460183660255172 + 0.1 * 0.0085 * 0.09575 + 0.0052 * 0.0915 * 0.0915 / 2;
    const steelru::ShearDivisorPair d10 = steelru::MidHeightShearDivisors(10, s, {});
    EXPECT_NEAR(d10.z, 1.84e-5 * 0.0052 / sz, 1e-12);
    EXPECT_NEAR(sz, 1.060235e-4, 1e-10);
    // Dy = 2 Iz tf / (|b/2 - p8/2|·2 tf p8) = 2·1.15e-6·0.0085/(0.04·2·0.0085·0.02) = 1.955e-8/1.36e-5 = 1.4375e-3.
    EXPECT_NEAR(d10.y, 1.4375e-3, 1e-15);
    const steelru::ShearDivisorPair d25 = steelru::MidHeightShearDivisors(25, s, {});
    EXPECT_NEAR(d25.y, 1.4375e-3 / 0.8, 1e-15);
}

// The welded I with unequal flanges (shape 48), b = b2 = 0.1, parts p8 = p9 = 0.02, flanges 8.5 and
// 6 mm: S = (0.05 - 0.01)·0.02·(0.0085 + 0.006) = 1.16e-5, over the thinner flange Dy = 2 Iz·0.006 / S
// = 2·1.15e-6·0.006/1.16e-5 = 1.189655e-3, whichever flange is written first (over tf as written,
// 1.685345e-3 one way up).
TEST(CoreInputShear, UnequalFlangesShearAlongYIsTheThinnerFlangesEitherWayUp)
{
    for (const bool turnedOver : {false, true}) {
        SectionValues s;
        s.start[5] = 0.1;
        s.start[7] = 0.1;
        s.start[8] = 0.02;
        s.start[9] = 0.02;
        s.start[11] = turnedOver ? 0.006 : 0.0085;
        s.start[13] = turnedOver ? 0.0085 : 0.006;
        s.start[22] = 1.15e-6;
        EXPECT_NEAR(steelru::MidHeightShearDivisors(48, s, {}).y, 1.189655e-3, 1e-9) << turnedOver;
    }
}

TEST(CoreInputShear, StressesFromDivisorsOrTheMeanStress)
{
    // Shapes without a rule take the shear areas 24 and 25: tau = Q alpha / A = 1000·1.2/0.004 = 3e5.
    steelru::PointInput in;
    in.section.start[24] = 0.004;
    in.section.start[25] = 0.0;
    in.forces.qy = 1000.0;
    in.forces.qz = 500.0;
    in.definition.ShearAlfa = 1.2;
    steelru::CODE_Result r;
    r.Stresses[1] = 77.0;  // the mean stress where the divisor is not above 0
    steelru::MidHeightShearStresses(0, in, r);
    EXPECT_DOUBLE_EQ(r.ShearDivisors[0], 0.004);
    EXPECT_DOUBLE_EQ(r.Stresses[2], 3e5);
    EXPECT_DOUBLE_EQ(r.Stresses[3], 77.0);
}

TEST(CoreInputShear, ZeroFirstMomentGivesNoDivisor)
{
    SectionValues s;  // everything 0: the first moments vanish
    const steelru::ShearDivisorPair d = steelru::MidHeightShearDivisors(10, s, {});
    EXPECT_EQ(d.y, 0.0);
    EXPECT_EQ(d.z, 0.0);
}

TEST(CoreInputShear, TeeStemFromItsTipWhicheverWayUp)
{
    // The welded tee 300 x 20 / 130 x 12: the stem (p3 = 0.13) from its tip, 0.124524 from the
    // centroid on the fibre away from the flange: Dz = Iy tw / (|0.124524 - 0.065| tw 0.13)
    // = 9.361286e-6 / 7.738095e-3 = 1.209766e-3; the pairs' two stems give the same.
    for (const bool turned : {false, true}) {
        SectionValues s;
        s.start[3] = 0.13;
        s.start[10] = 0.012;
        s.start[18] = turned ? 0.124523809524 : 0.025476190476;
        s.start[19] = turned ? 0.025476190476 : 0.124523809524;
        s.start[21] = 9.361285714e-6;
        for (const int shape : {26, 32, 49, 6, 69}) {
            EXPECT_NEAR(steelru::MidHeightShearDivisors(shape, s, {}).z, 1.2097662e-3, 1e-10)
                << shape << " turned " << turned;
        }
    }
}

TEST(CoreInputShear, TwoPartShapesReadTheSecondPartForQy)
{
    // Shape 79: t1 = min(tf0, tf1) = min(0.01, 0.008) = 0.008, t2 = min(tw0, tw1) = 0.004.
    // Dy = 2 Iz t1 / (h t2 |d16 - d16'| + t1 d16²), d16' of the second part (0.08):
    // S = 0.3·0.004·0.02 + 0.008·0.01 = 2.4e-5 + 8e-5 = 1.04e-4; Dy = 3.2e-7 / 1.04e-4 = 3.076923e-3
    // (the first part's 0.05 would give S = 1.4e-4 and 2.285714e-3).
    // Dz = 2 Iy t2 / (b t1 (d18 - t1/2) + tw (d18 - t1)²) = 8e-7 / (2.336e-4 + 1.20984e-4)
    // = 8e-7 / 3.54584e-4 = 2.256165e-3.
    SectionValues s;
    s.start[2] = 0.3;
    s.start[5] = 0.2;
    s.start[10] = 0.006;
    s.start[16] = 0.1;
    s.start[18] = 0.15;
    s.start[21] = 1e-4;
    s.start[22] = 2e-5;
    steelru::SectionParts parts{};
    parts[0] = {0.3, 0.1, 0.006, 0.01, 0.01, 0.05};
    parts[1] = {0.2, 0.16, 0.004, 0.008, 0.01, 0.08};
    for (int shape : {78, 79, 87}) {
        const steelru::ShearDivisorPair d = steelru::MidHeightShearDivisors(shape, s, parts);
        EXPECT_NEAR(d.y, 3.2e-7 / 1.04e-4, 1e-15) << shape;
        EXPECT_NEAR(d.z, 2.256165e-3, 1e-9) << shape;
    }
}

}  // namespace
