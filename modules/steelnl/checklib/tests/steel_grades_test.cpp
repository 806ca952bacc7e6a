// The NEN 6770 grade table by thickness, the material values derived from it and the grade class
// of a strength; expected strengths are the table's.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/steel_grades.h"

namespace {

using namespace nenlib;

// Exercises the grade lookup from the bottom up: strengths by grade and thickness, then the
// material values built on them, the class a strength falls in, and the route back from class to
// material. Each table-driven test loops over literal cases, and statuses report a failed lookup
// while the elastic constants are still expected. Strengths are compared exactly because they come
// straight from a table; derived quotients get a tolerance.
TEST(SteelGradeTable, StrengthsAtTheThicknessBands)
{
    const struct {
        float grade, thickness;
        float fy, fu;
        int16_t status;
    } cases[] = {
        {235.0f, 10.0f, 235.0f, 360.0f, 0},
        {235.0f, 40.01f, 235.0f, 360.0f, 0},  // 0.01 mm beyond a limit stays in its band
        {235.0f, 40.02f, 215.0f, 340.0f, 0},
        {235.0f, 100.0f, 215.0f, 340.0f, 0},
        {235.0f, 100.02f, 175.0f, 320.0f, 0},
        {275.0f, 16.0f, 275.0f, 430.0f, 0},
        {275.0f, 60.0f, 255.0f, 410.0f, 0},
        {275.0f, 250.0f, 205.0f, 380.0f, 0},
        {355.0f, 40.0f, 355.0f, 510.0f, 0},
        {355.0f, 80.0f, 325.0f, 490.0f, 0},
        {355.0f, 200.0f, 275.0f, 450.0f, 0},
        {355.0f, 260.0f, 0.0f, 0.0f, 2},   // beyond the last band
        {300.0f, 10.0f, 0.0f, 0.0f, 1},    // not a grade of the table
        {300.0f, 300.0f, 0.0f, 0.0f, 3},   // neither
        {235.009f, 10.0f, 235.0f, 360.0f, 0},  // the grade matched within 0.01
        {235.02f, 10.0f, 0.0f, 0.0f, 1},
    };
    // The trace names grade and thickness, since the cases share the same assertions and a failure
    // would otherwise not show which row it belongs to.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grade << " at " << c.thickness << " mm");
        // Starting at -1 shows that a failed lookup really writes 0 to both strengths: for grade
        // 300 at 10 mm the call must return 1 and overwrite the -1.
        float fy = -1.0f, fu = -1.0f;
        EXPECT_EQ(c.status, SteelGradeTable(c.grade, c.thickness, &fy, &fu));
        EXPECT_EQ(c.fy, fy);
        EXPECT_EQ(c.fu, fu);
    }
}

// An unusable code yields status 4 or 5 with zero strengths, yet E, Nu, Alpha and G must still be
// filled, so a caller has to look at the status and not at E to know whether the strengths hold.
TEST(SteelGradeProperties, EveryCodeSetsTheElasticValues)
{
    const struct {
        int32_t code;
        float fy, fu;
        int16_t status;
    } cases[] = {
        {1, 355.0f, 510.0f, 0},
        {10025, 355.0f, 510.0f, 0},
        {2, 0.0f, 0.0f, 4},
        {10113, 0.0f, 0.0f, 4},  // a table this build does not hold
        {7, 0.0f, 0.0f, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        NLIB_GradeValues v{};
        EXPECT_EQ(c.status, SteelGradeProperties(355.0f, 1.0f, 16.0f, c.code, &v));
        EXPECT_EQ(c.fy, v.Fy);
        EXPECT_EQ(c.fu, v.Fu);
        EXPECT_EQ(210000.0f, v.E);
        EXPECT_FLOAT_EQ(0.3f, v.Nu);
        EXPECT_FLOAT_EQ(1.2e-5f, v.Alpha);
        EXPECT_NEAR(80769.23f, v.G, 0.01f);  // 210000 / (1.3 * 2)
        // With a failed code this compares 0 with 0, so the factor is really tested on the rows
        // that return 355.
        EXPECT_EQ(v.Fy, v.FyFactored);       // factor 1
        EXPECT_EQ(v.G, v.GFactored);
    }
}

// The factor divides Nu and Alpha too, not just strengths and stiffnesses. GFactored is G / 1.1;
// working it out again from the factored E and Nu would give 190909.09 / (2 × 1.272727) = 75000
// instead of 73426.57.
TEST(SteelGradeProperties, EverySecondValueIsDividedByTheFactor)
{
    NLIB_GradeValues v{};
    ASSERT_EQ(0, SteelGradeProperties(355.0f, 1.1f, 16.0f, kGradeCodeNen, &v));
    EXPECT_NEAR(322.7273f, v.FyFactored, 1e-3f);   // 355 / 1.1
    EXPECT_NEAR(463.6364f, v.FuFactored, 1e-3f);   // 510 / 1.1
    EXPECT_NEAR(190909.09f, v.EFactored, 0.02f);   // 210000 / 1.1
    EXPECT_NEAR(73426.57f, v.GFactored, 0.02f);    // 80769.23 / 1.1
    EXPECT_NEAR(0.272727f, v.NuFactored, 1e-6f);   // 0.3 / 1.1
    EXPECT_NEAR(1.090909e-5f, v.AlphaFactored, 1e-11f);
}

// A zero factor must give 0 and not infinity, while the unfactored strength stays usable.
TEST(SteelGradeProperties, AFactorOfZeroGivesFactoredValuesOfZero)
{
    NLIB_GradeValues v{};
    SteelGradeProperties(235.0f, 0.0f, 16.0f, kGradeCodeNen, &v);
    EXPECT_EQ(235.0f, v.Fy);
    EXPECT_EQ(0.0f, v.FyFactored);
    EXPECT_EQ(0.0f, v.EFactored);
}

// Upper limits belong to the lower class with a small tolerance: 235.001 is still class 1 and
// 235.01 is already class 2. Class 0 covers both ends, no strength and anything above 355.
TEST(GradeClassOfStrength, Bands)
{
    const struct {
        float fy;
        int16_t gradeClass;
    } cases[] = {
        {0.0f, 0},    {0.0005f, 0}, {0.001f, 1},   {100.0f, 1}, {235.0f, 1}, {235.001f, 1},
        {235.01f, 2}, {275.0f, 2},  {275.01f, 3},  {355.0f, 3}, {355.01f, 0}, {400.0f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.gradeClass, GradeClassOfStrength(c.fy)) << c.fy;
    }
}

TEST(ShearModulus, EOverTwiceOnePlusNu)
{
    EXPECT_NEAR(80769.23f, ShearModulus(210000.0f, 0.3f), 0.01f);  // 210000 / 2.6
    EXPECT_NEAR(80000.0f, ShearModulus(200000.0f, 0.25f), 0.01f);  // 200000 / 2.5
    // Nu = -1 makes the divisor 2 × (1 + Nu) zero, and the result must then be 0.
    EXPECT_EQ(0.0f, ShearModulus(210000.0f, -1.0f));               // no finite value
}

// Thickness still matters once the class has picked the grade: class 2 means 275, which at 50 mm
// gives 255. At 260 mm the strengths are 0 with status 2, but E and the density are set all the
// same.
TEST(MaterialFromGradeClass, TheGradeOfTheClassAtTheThickness)
{
    const NLIB_Context nen{kVariantNen};
    const struct {
        int16_t gradeClass;
        float thickness;
        float fy, fu;
        int16_t status;
    } cases[] = {
        {3, 16.0f, 355.0f, 510.0f, 0},
        {2, 50.0f, 255.0f, 410.0f, 0},
        {1, 120.0f, 175.0f, 320.0f, 0},
        {0, 10.0f, 235.0f, 360.0f, 0},  // any other class is grade 235
        {3, 260.0f, 0.0f, 0.0f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gradeClass);
        NLIB_GradeValues v{};
        float density = 0.0f;
        EXPECT_EQ(c.status, MaterialFromGradeClass(&nen, c.gradeClass, c.thickness, &v, &density));
        EXPECT_EQ(c.fy, v.Fy);
        EXPECT_EQ(c.fu, v.Fu);
        EXPECT_EQ(210000.0f, v.E);
        EXPECT_EQ(7850.0f, density);
    }
}

TEST(MaterialFromGradeClass, AnotherCodeVariantIsAHook)
{
    const NLIB_Context other{2};
    NLIB_GradeValues v{};
    // The -1 must survive the call, which shows that for this variant the density is left alone
    // even though the status is 0.
    float density = -1.0f;
    EXPECT_EQ(0, MaterialFromGradeClass(&other, 3, 16.0f, &v, &density));
    EXPECT_EQ(0.0f, v.Fy);
    EXPECT_EQ(0.0f, v.E);
    EXPECT_EQ(-1.0f, density);
}

}  // namespace
