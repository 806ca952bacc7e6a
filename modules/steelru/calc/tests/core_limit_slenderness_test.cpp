// Limit slenderness by member kind, and its comparison with the slendernesses.
#include <gtest/gtest.h>

#include "modules/steelru/calc/check_driver_limits.h"
#include "modules/steelru/calc/limit_slenderness.h"

namespace {

using steelru::CODE_Result;
using steelru::LimitSlendernessInput;

// A = 0.01, phi = 0.8, Ry = 240 MPa, gammas 1: resistance 1.92e6 N.
LimitSlendernessInput Compressed(double n, int kind)
{
    LimitSlendernessInput in;
    in.n = n;
    in.area = 0.01;
    in.phiY = 0.8;
    in.phiZ = 0.8;
    in.ry = 240e6;
    in.compressionKind = kind;
    // 199 is none of the limits the other kinds give in these tests, so a result of 199 can only
    // have come from this field.
    in.compressionValue = 199;
    return in;
}

TEST(CoreLimitSlenderness, CompressionKindsWithAlpha)
{
    struct Case {
        double n;
        int kind;
        double limit;
    };
    // Alpha is N over the 1.92e6 N resistance, held between 0.5 and 1. Kinds 0 and 2 lose 60 alpha
    // and kind 3 loses 40 alpha: 0.576e6 gives 0.3, raised to 0.5, so kind 0 ends at 180 - 30 =
    // 150; 3.0e6 gives 1.56, lowered to 1, so it ends at 180 - 60 = 120.
    const Case cases[] = {
        {1.536e6, 0, 132.0},  // alpha 0.8: 180 - 48
        {1.536e6, 2, 162.0},  // 210 - 48
        {1.536e6, 3, 188.0},  // 220 - 32
        {1.536e6, 5, 132.0},  {1.536e6, 6, 162.0},
        {0.576e6, 0, 150.0},  // alpha 0.3 is raised to 0.5
        {0.576e6, 3, 200.0},
        {3.0e6, 0, 120.0},    // alpha above 1 is lowered to 1
        {1.536e6, 1, 120.0},  {1.536e6, 4, 220.0},  {1.536e6, 7, 200.0}, {1.536e6, 8, 150.0},
        {1.536e6, 9, 199.0},  // the user's value for both axes
        {1.536e6, 10, 0.0},   // a kind outside the table sets nothing
        {1.536e6, -1, 0.0},
    };
    for (const Case& c : cases) {
        // A new result for each row, so the zeros expected for kinds 10 and -1 cannot be hidden by
        // limits left from the row before.
        CODE_Result r;
        steelru::LimitSlenderness(Compressed(c.n, c.kind), r);
        EXPECT_DOUBLE_EQ(r.LimitSlendernessY, c.limit) << "kind " << c.kind << " N " << c.n;
        EXPECT_DOUBLE_EQ(r.LimitSlendernessZ, c.limit) << "kind " << c.kind << " N " << c.n;
    }
}

TEST(CoreLimitSlenderness, EachAxisWithItsOwnPhi)
{
    // alpha y = 0.96e6/(0.01·0.5·240e6) = 0.8 -> 132; alpha z = 0.96e6/1.92e6 = 0.5 -> 150.
    LimitSlendernessInput in = Compressed(0.96e6, 0);
    // Only phiY changes; phiZ keeps the helper's 0.8. Using one phi for both axes would give two
    // equal limits and fail one of the expectations below.
    in.phiY = 0.5;
    CODE_Result r;
    steelru::LimitSlenderness(in, r);
    EXPECT_DOUBLE_EQ(r.LimitSlendernessY, 132.0);
    EXPECT_DOUBLE_EQ(r.LimitSlendernessZ, 150.0);
}

TEST(CoreLimitSlenderness, AlphaWithFactorsAndWithoutResistance)
{
    // 1e6 / (0.01·1·240e6·0.9/1.2) = 1e6/1.8e6 = 0.5556.
    EXPECT_NEAR(steelru::LimitSlendernessAlpha(1e6, 0.01, 1.0, 240e6, 0.9, 1.2), 0.555555555556, 1e-12);
    // Zero area leaves no resistance to divide by. The expected alpha is 1, the top of its range,
    // which gives the lowest limit of a kind that depends on alpha.
    EXPECT_DOUBLE_EQ(steelru::LimitSlendernessAlpha(1e6, 0.0, 1.0, 240e6, 1.0, 1.0), 1.0);
}

TEST(CoreLimitSlenderness, TensionKindsUnderDynamicAndStaticLoads)
{
    struct Case {
        int kind;
        bool dynamic;
        double limit;
    };
    // Kinds 0 and 1 run under both loadings because their limit changes with it: 250 against 400,
    // and 350 against 400. Kinds 6 and 7 expect the same limit either way, and kinds 8 and -1 lie
    // outside the table and expect 0.
    const Case cases[] = {
        {0, true, 250}, {0, false, 400}, {1, true, 350}, {1, false, 400}, {2, true, 300}, {3, false, 400},
        {4, false, 250}, {5, true, 350}, {6, true, 150}, {6, false, 150}, {7, true, 300}, {7, false, 300},
        {8, true, 0},   {-1, false, 0},
    };
    for (const Case& c : cases) {
        LimitSlendernessInput in;
        // The negative sign selects the tension kinds. Their expected limits involve no alpha, so
        // area, phi and ry are left unset.
        in.n = -1000.0;
        in.tensionKind = c.kind;
        in.tensionValue = 300;
        in.dynamicLoads = c.dynamic;
        CODE_Result r;
        steelru::LimitSlenderness(in, r);
        EXPECT_DOUBLE_EQ(r.LimitSlendernessY, c.limit) << c.kind << " " << c.dynamic;
        EXPECT_DOUBLE_EQ(r.LimitSlendernessZ, c.limit) << c.kind << " " << c.dynamic;
    }
}

TEST(CoreLimitSlenderness, NoAxialForceSetsNoLimit)
{
    // A force of exactly 1e-6 still counts as none. Kind 1 would give 120 under real compression,
    // so a limit of 0 shows that the kind was not applied.
    for (const double n : {0.0, 1e-6, -9e-7}) {
        CODE_Result r;
        steelru::LimitSlenderness(Compressed(n, 1), r);
        EXPECT_EQ(r.LimitSlendernessY, 0.0);
        EXPECT_FALSE(steelru::SlendernessLimitReached(n, r));
        EXPECT_EQ(r.SlendernessChecked, 0);
    }
}

TEST(CoreLimitSlenderness, ComparisonByAxisAndForceSign)
{
    struct Case {
        double n;
        short onY, onZ;
        double lambdaY, lambdaZ, limitY, limitZ;
        bool reached;
        long checked;
    };
    // Reached and checked are separate results. In the third row y stands at 500 against 120 but
    // is switched off, so only z is compared: checked is 1, reached is false. In the fifth row the
    // limits are 0, and without the guard for unset limits any slenderness would count as reaching
    // them.
    const Case cases[] = {
        {1e3, 1, 1, 119.9, 50, 120, 120, false, 1},
        {1e3, 1, 1, 120, 50, 120, 120, true, 1},      // equal to the limit reaches it
        {1e3, 0, 1, 500, 50, 120, 120, false, 1},     // y not checked in compression
        {1e3, 0, 0, 500, 500, 120, 120, false, 0},
        {1e3, 1, 1, 500, 500, 0, 0, false, 1},        // a limit never set is not compared
        {-1e3, 0, 0, 500, 50, 400, 400, true, 1},     // in tension the switches play no part
        {-1e3, 1, 1, 50, 400, 400, 400, true, 1},
        {-1e3, 1, 1, 50, 399, 400, 400, false, 1},
    };
    for (const Case& c : cases) {
        CODE_Result r;
        // Switches, slendernesses and limits are written straight into the result, so the
        // comparison is tested apart from the function that normally sets the limits.
        r.BucklingOnY = c.onY;
        r.BucklingOnZ = c.onZ;
        r.LambdaY = c.lambdaY;
        r.LambdaZ = c.lambdaZ;
        r.LimitSlendernessY = c.limitY;
        r.LimitSlendernessZ = c.limitZ;
        EXPECT_EQ(steelru::SlendernessLimitReached(c.n, r), c.reached) << c.n << " " << c.lambdaY;
        EXPECT_EQ(r.SlendernessChecked, c.checked);
    }
}

}  // namespace
