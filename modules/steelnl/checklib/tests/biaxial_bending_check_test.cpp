// Plastic interaction of N, My and Mz, worked by hand. The test model's I at class 2 (B = 100,
// H = 200: 0.3 H < B): Nu = 669750, My,R = 51864500, Mz,R = 10483350, aw = 0.4035088; no shear.
// At n′ = 0.5: MN,y = 0.5 × 51864500 / (1 − 0.2017544) = 32486554.9,
// MN,z = (1 − ((0.5 − 0.4035088) / 0.5964912)²) × 10483350 = 0.9738322 × 10483350 = 10209023.6.
// At n′ = 0.9: MN,y = 0.1 × 51864500 / 0.7982456 = 6497311.0,
// MN,z = (1 − ((0.9 − 0.4035088) / 0.5964912)²) × 10483350 = 0.3071894 × 10483350 = 3220365.4.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/biaxial_exponents.h"
#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/tests/point_check_fixture.h"

namespace {

using namespace nenlib;

// 1.6 − |n′ / (2 ln n′)|, never below 1.
TEST(BiaxialExponents, IShapeExponentFloorsAt1)
{
    struct Case {
        float axialRatio;
        double exponent;
    };
    const Case cases[] = {
        {0.2f, 1.5378665},  // 1.6 − 0.2 / (2 × 1.6094379) = 1.6 − 0.0621335
        {0.5f, 1.2393262},  // 1.6 − 0.5 / (2 × 0.6931472) = 1.6 − 0.3606738
        {0.6f, 1.0127154},  // 1.6 − 0.6 / (2 × 0.5108256) = 1.6 − 0.5872846
        {0.62f, 1.0},       // 1.6 − 0.62 / (2 × 0.4780358) = 0.9515130: floored
        {0.9f, 1.0},        // 1.6 − 0.9 / (2 × 0.1053605) = −2.6710497: floored
        {0.0f, 1.6},        // no axial force
        {1.0f, 1.6},        // n′ >= 1: the section has no moment resistance left anyway
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(RatioNear(IShapeBiaxialExponent(c.axialRatio), c.exponent)) << c.axialRatio;
    }
}

TEST(BiaxialExponents, BoxTermsSwitchAboveTwoThirds)
{
    const BiaxialTerms atLimit = BoxBiaxialTerms(2.0f / 3.0f);
    EXPECT_EQ(atLimit.Alpha, 1.0f);
    EXPECT_EQ(atLimit.Beta, 2.0f);
    EXPECT_EQ(atLimit.Ky, 1.0f);
    EXPECT_EQ(atLimit.Kz, 0.75f);
    const BiaxialTerms above = BoxBiaxialTerms(0.6667f);
    EXPECT_EQ(above.Alpha, 2.0f);
    EXPECT_EQ(above.Beta, 1.0f);
    EXPECT_EQ(above.Ky, 0.75f);
    EXPECT_EQ(above.Kz, 1.0f);
}

enum Shape { kI, kINarrow, kTube, kBox };

struct BiaxialCase {
    const char* name;
    Shape shape;
    int16_t pointClass;
    NLIB_PointForces forces;
    double c1, c2;
};

const BiaxialCase kBiaxialCases[] = {
    // n′ = 0.5, α = β = 1.2393262; My = 0.5 MN,y, Mz = 0.5 MN,z: 0.5^1.2393262 = 0.4235704 each.
    {"I, n' = 0.5", kI, 2, {-334875.0f, 0, 0, 16243277.5f, 5104511.8f, 0, 0}, 0.4235704, 0.4235704},
    // H = 400: 0.3 H = 120 >= B = 100, α = β = 1 (MN unchanged: H does not enter them): 0.5 + 0.5.
    {"I, 0.3 H >= B", kINarrow, 2, {-334875.0f, 0, 0, 16243277.5f, 5104511.8f, 0, 0}, 0.5, 0.5},
    // Class 3: α = β = 1 on the elastic resistances: MN,y = 0.5 × 45660500 / 0.7982456 = 28600533.0,
    // MN,z = 0.9738322 × 6692800 = 6517664.0; My = 0.5 MN,y, Mz = 0.25 MN,z.
    {"I, class 3", kI, 3, {-334875.0f, 0, 0, 14300266.5f, 1629416.0f, 0, 0}, 0.5, 0.25},
    // n′ = 0.9: α = β = 1 by the floor; My = 1.5 MN,y = 9745966.5, Mz = 1.5 MN,z = 4830548.1:
    // 1.5 + 1.5 = 3 fails. The unfloored α = −2.671 would give 2 × 1.5^−2.671 = 2 × 0.3388 = 0.68
    // and pass the failing section.
    {"I, n' = 0.9", kI, 2, {-602775.0f, 0, 0, 9745966.5f, 4830548.1f, 0, 0}, 1.5, 1.5},
    // Tube, no axial force: MN = min(1.04 M, M) = M = 47000000; α = β = 2: 0.6² + 0.5².
    {"tube", kTube, 1, {0, 0, 0, 28200000.0f, 23500000.0f, 0, 0}, 0.36, 0.25},
    // Box, no axial force: MN = M = 131600000 both. Mz / MN,z = 0.7 > 2/3: α = 2, ky = 0.75:
    // 0.6² × 0.75 = 0.27, and 0.7.
    {"box, large Mz", kBox, 1, {0, 0, 0, 78960000.0f, 92120000.0f, 0, 0}, 0.27, 0.7},
    // Mz / MN,z = 0.5: β = 2, kz = 0.75: 0.6, and 0.5² × 0.75 = 0.1875.
    {"box, small Mz", kBox, 1, {0, 0, 0, 78960000.0f, 65800000.0f, 0, 0}, 0.6, 0.1875},
};

void SetBiaxialShape(PointCheckModel& t, Shape shape)
{
    if (shape == kINarrow) t.Section().H = 400.0f;
    if (shape == kTube) t.SetTube();
    if (shape == kBox) t.SetBox();
}

TEST(BiaxialBendingCheck, TermsByShape)
{
    for (const BiaxialCase& c : kBiaxialCases) {
        SCOPED_TRACE(c.name);
        PointCheckModel t(c.pointClass);
        SetBiaxialShape(t, c.shape);
        t.model.Activity.BendingY = t.model.Activity.BendingZ = 1;
        t.Forces() = c.forces;
        CheckBiaxialBending(&t.context, &t.model, kCheckedPoint, 1);
        ASSERT_EQ(t.Count(), 1);
        const NLIB_CheckLine* line = t.FirstLine();
        ASSERT_TRUE(IsPointLine(line, 26770, 20010, 20820));
        EXPECT_EQ(line->Status, 2);
        EXPECT_TRUE(RatioNear(line->C1, c.c1));
        EXPECT_TRUE(RatioNear(line->C2, c.c2));
        EXPECT_EQ(line->C3, 0.0f);
        EXPECT_TRUE(RatioNear(line->Ratio, c.c1 + c.c2));
    }
}

// An angle has no rule: message 6, no line. A slim-floor beam (type 18, not doubly symmetric)
// about y under a member bending about z: message 72, then message 6.
TEST(BiaxialBendingCheck, UnsupportedShapesGetMessages)
{
    PointCheckModel angle(2);
    angle.SetAngle();
    angle.Forces() = {0, 0, 0, 5e6f, 5e6f, 0, 0};
    CheckBiaxialBending(&angle.context, &angle.model, kCheckedPoint, 1);
    EXPECT_EQ(angle.Count(), 1);
    EXPECT_TRUE(angle.HasMessage(6, 26770, 20010, 0));

    PointCheckModel slimFloor(2);
    slimFloor.Section().Type = 18;
    slimFloor.model.Activity.BendingZ = 1;
    slimFloor.Forces() = {0, 0, 0, 5e6f, 5e6f, 0, 0};
    CheckBiaxialBending(&slimFloor.context, &slimFloor.model, kCheckedPoint, 1);
    EXPECT_EQ(slimFloor.Count(), 2);
    EXPECT_TRUE(slimFloor.HasMessage(72, 26770, 20010, 0));
    EXPECT_TRUE(slimFloor.HasMessage(6, 26770, 20010, 0));
}

}  // namespace
