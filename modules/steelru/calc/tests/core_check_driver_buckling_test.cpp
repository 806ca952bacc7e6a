// Buckling switches, slendernesses and buckling factors of a point.
#include <gtest/gtest.h>

#include "modules/steelru/calc/check_driver_buckling.h"

namespace {

using steelru::CODE_Result;
using steelru::PointInput;

// A = 0.01, Iy = 1e-4 (i = 0.1), Iz = 2.5e-5 (i = 0.05), both buckling lengths 6 m.
PointInput Column(double n)
{
    PointInput in;
    in.forces.n = n;
    // The radii follow from i = sqrt(I/A): sqrt(1e-4/0.01) = 0.1 and sqrt(2.5e-5/0.01) = 0.05.
    in.section.end[21] = 1e-4;
    in.section.end[22] = 2.5e-5;
    in.section.end[23] = 0.01;
    in.lengthY = 6.0;
    in.lengthZ = 6.0;
    // The host factors win over the definition's 0.7 and 2.0 below. The values differ so that a
    // mix-up shows: with 0.7, lambda y would be 42 instead of 60.
    in.hostFactorY = 1.0;
    in.hostFactorZ = 1.0;
    in.definition.BuckTypeY = 0;
    in.definition.BuckTypeZ = 0;
    in.definition.CoefY = 0.7;
    in.definition.CoefZ = 2.0;
    return in;
}

TEST(CoreCheckDriverBuckling, SwitchesAndFactorsOfTheAxes)
{
    struct Case {
        double hostY;
        SHORT typeY;
        double endIy;
        short onY;
        double factorY;
    };
    // An axis that is switched off reports factor 1.0, not 0. The last two rows pin the bound of
    // the second moment: 9e-13 switches the axis off, exactly 1e-12 keeps it on.
    const Case cases[] = {
        {1.5, 0, 1e-4, 1, 1.5},
        {-1.0, 0, 1e-4, 1, 0.7},     // no host factor: the definition's
        {0.0, 0, 1e-4, 0, 1.0},      // no factor: not checked
        {1.5, 13, 1e-4, 0, 1.0},     // buckling type 13
        {1.5, 0, 9e-13, 0, 1.0},     // no second moment at the end
        {1.5, 0, 1e-12, 1, 1.5},
    };
    for (const Case& c : cases) {
        PointInput in = Column(1e5);
        in.hostFactorY = c.hostY;
        in.definition.BuckTypeY = c.typeY;
        in.section.end[21] = c.endIy;
        CODE_Result r;
        const steelru::LengthFactors f = steelru::BucklingSwitches(in, r);
        EXPECT_EQ(r.BucklingOnY, c.onY) << c.hostY << " " << c.typeY;
        EXPECT_DOUBLE_EQ(f.y, c.factorY) << c.hostY << " " << c.typeY;
        // Only the y values vary, so z must stay on with factor 1.0 in each row.
        EXPECT_EQ(r.BucklingOnZ, 1);
        EXPECT_DOUBLE_EQ(f.z, 1.0);
    }
}

TEST(CoreCheckDriverBuckling, CompressedColumnAboutBothAxes)
{
    // lambda y = 6/0.1 = 60, z = 6/0.05 = 120; Ry/E = 0.001: lambda bar 1.897367 and 3.794733.
    // phi y = 1 - (0.073 - 0.00553)·1.897367^1.5 = 0.823665 (formula 8);
    // phi z = 1.457 - 0.3437·3.794733 + 0.02197·14.4 = 0.469118 (formula 9).
    PointInput in = Column(1e5);
    CODE_Result r;
    // Runs before BucklingFactorPhi because it sets the axis switches in r; the returned factors
    // are not needed here.
    steelru::BucklingSwitches(in, r);
    steelru::BucklingFactorPhi(in, 0.001, r);
    EXPECT_DOUBLE_EQ(r.LambdaY, 60.0);
    EXPECT_DOUBLE_EQ(r.LambdaZ, 120.0);
    EXPECT_NEAR(r.LambdaBarY, 1.8973665961, 1e-9);
    EXPECT_NEAR(r.LambdaBarZ, 3.7947331922, 1e-9);
    EXPECT_NEAR(r.PhiY, 0.823665, 1e-6);
    EXPECT_NEAR(r.PhiZ, 0.469118, 1e-6);
    EXPECT_DOUBLE_EQ(r.PhiMin, r.PhiZ);
    // PhiAux is the lambda bar of the axis that gives PhiMin, here z; with z switched off it is
    // that of y, as OnlyOneAxisChecked shows.
    EXPECT_DOUBLE_EQ(r.PhiAux, r.LambdaBarZ);
}

TEST(CoreCheckDriverBuckling, HostCodesActAsMagnitudes)
{
    // The sway code -2 acts as mu = 2: lambda y = 12/0.1 = 120.
    PointInput in = Column(1e5);
    // Unlike -1, which falls back to the definition's factor in the table above, -2 is used by its
    // magnitude.
    in.hostFactorY = -2.0;
    CODE_Result r;
    steelru::BucklingSwitches(in, r);
    steelru::BucklingFactorPhi(in, 0.001, r);
    EXPECT_DOUBLE_EQ(r.LambdaY, 120.0);
}

TEST(CoreCheckDriverBuckling, OnlyOneAxisChecked)
{
    PointInput in = Column(1e5);
    // With z left out, PhiZ stays at the neutral 1.0, so PhiMin and PhiAux must come from y
    // although z is the more slender axis.
    in.definition.BuckTypeZ = 13;
    CODE_Result r;
    steelru::BucklingSwitches(in, r);
    steelru::BucklingFactorPhi(in, 0.001, r);
    EXPECT_EQ(r.BucklingOnZ, 0);
    EXPECT_DOUBLE_EQ(r.PhiZ, 1.0);
    EXPECT_NEAR(r.PhiMin, 0.823665, 1e-6);
    EXPECT_NEAR(r.PhiAux, 1.8973665961, 1e-9);
}

TEST(CoreCheckDriverBuckling, TensionGetsSlendernessButKeepsPhiAtOne)
{
    // Negative n is tension. The slendernesses are still needed, since a tension member is also
    // compared with a limit slenderness, but lambda bar and phi keep their start values 0 and 1.
    PointInput in = Column(-1e5);
    CODE_Result r;
    steelru::BucklingSwitches(in, r);
    steelru::BucklingFactorPhi(in, 0.001, r);
    EXPECT_DOUBLE_EQ(r.LambdaY, 60.0);
    EXPECT_DOUBLE_EQ(r.LambdaZ, 120.0);
    EXPECT_EQ(r.LambdaBarY, 0.0);
    EXPECT_EQ(r.PhiY, 1.0);
    EXPECT_EQ(r.PhiMin, 1.0);
}

}  // namespace
