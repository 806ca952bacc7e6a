// The BS design strength by grade and thickness, epsilon and the moduli of the material, worked
// by hand from py = fy - delta (delta by the strength's column and the thickest plate's row).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steeluk/calc/bs_material.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/testing/bs_fake_accessors.h"

namespace {

using steeluk::BsPoint;
using steeluk::CODE_Result;
using steeluk::testing::BsFakeAccessors;

constexpr double kMPa = 1e6;

TEST(BsDesignStrength, ReductionByGradeAndThickness)
{
    struct Row {
        double fyMPa;
        double t;  // thickest plate, m
        double pyMPa;
    };
    const Row rows[] = {
        {275.0, 0.016, 275.0},   // up to 16 mm: no reduction
        {275.0, 0.0161, 265.0},  // just beyond: 275 - 10
        {355.0, 0.110, 295.0},   // beyond 100 mm, second column: 355 - 60
        {460.0, 0.090, 400.0},   // 80-100 mm, third column: 460 - 60
        {275.0, 0.050, 255.0},   // exactly 275 takes the first column: 275 - 20
        {355.0, 0.050, 335.0},   // exactly 355 takes the second: 355 - 20
        {355.5, 0.050, 325.5},   // above 355, the third: 355.5 - 30
        {275.5, 0.110, 215.5},   // above 275, the second: 275.5 - 60 (the first would take 50)
        {275.0, 0.100, 235.0},   // 100 mm is the 80-100 row: 275 - 40
        {275.0, 0.1001, 225.0},  // beyond it: 275 - 50
        {355.0, 0.040, 345.0},   // 40 mm is the 16-40 row: 355 - 10
        {355.0, 0.063, 335.0},   // 63 mm is the 40-63 row: 355 - 20
        {355.0, 0.080, 325.0},   // 80 mm is the 63-80 row: 355 - 30
        {460.0, 0.080, 410.0},   // 460 - 50
        {460.0, 0.016, 460.0},
    };
    for (const Row& row : rows) {
        const double fy = row.fyMPa * kMPa;
        EXPECT_NEAR(fy * steeluk::DesignStrengthFactor(fy, row.t), row.pyMPa * kMPa, 1e-3)
            << row.fyMPa << " N/mm2, " << row.t << " m";
    }
}

class BsMaterialTest : public ::testing::Test {
protected:
    BsMaterialTest() : p(in, in.def, r)
    {
        p.material = {2.05e11, 275.0 * kMPa};
        p.sec.tw = 0.010;
        p.sec.tf = 0.017;
        p.sec.tf2 = 0.012;
    }

    BsFakeAccessors in;
    CODE_Result r;
    BsPoint p;
};

// The thickest of tw, T, the further plate and T2 sets the row: 41 mm in the further plate gives
// 275 - 20 = 255 N/mm2, epsilon = (275 / 255)^0.5 = 1.0784314^0.5 = 1.0384755.
TEST_F(BsMaterialTest, ThickestPlateOfAllFourSetsTheRow)
{
    p.sec.t12 = 0.041;
    steeluk::SetMaterialValues(p);
    steeluk::SetEpsilon(p);
    EXPECT_FALSE(p.Refused());
    EXPECT_NEAR(r.Py, 255.0 * kMPa, 1e-3);
    EXPECT_NEAR(r.Epsilon, 1.0384755, 1e-6);
    EXPECT_EQ(p.Epsilon, r.Epsilon);
    EXPECT_EQ(r.ModulusE, 2.05e11);
    EXPECT_EQ(r.ModulusG, 8.0e10);
}

// 17 mm: 275 - 10 = 265 N/mm2, epsilon = (275 / 265)^0.5 = 1.018693; 16 mm: 275, epsilon 1.0.
TEST_F(BsMaterialTest, EpsilonFromTheDesignStrength)
{
    steeluk::SetMaterialValues(p);
    steeluk::SetEpsilon(p);
    EXPECT_NEAR(r.Py, 265.0 * kMPa, 1e-3);
    EXPECT_NEAR(r.Epsilon, 1.018693, 1e-6);
    p.sec.tf = 0.016;
    steeluk::SetMaterialValues(p);
    steeluk::SetEpsilon(p);
    EXPECT_EQ(r.Py, 275.0 * kMPa);
    EXPECT_EQ(r.Epsilon, 1.0);
}

// No design strength from nothing: a yield strength or modulus not above 0, made up beyond the
// physical range or no number refuses the point, and Py stays 0 (no NaN, no infinite epsilon).
TEST_F(BsMaterialTest, MaterialThatIsNoneRefusesThePoint)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double fy;
        double E;
    };
    const Case cases[] = {{0.0, 2.1e11},   {-275e6, 2.1e11}, {nan, 2.1e11}, {inf, 2.1e11}, {2e12, 2.1e11},
                          {275e6, 0.0},    {275e6, -2.1e11}, {275e6, nan},  {275e6, 1e13}, {1e-13, 2.1e11}};
    for (const Case& c : cases) {
        CODE_Result fresh;
        BsPoint point(in, in.def, fresh);
        point.sec = p.sec;
        point.material = {c.E, c.fy};
        steeluk::SetMaterialValues(point);
        steeluk::SetEpsilon(point);
        EXPECT_EQ(point.reason, steeluk::kReasonInvalidMaterial) << c.fy << " " << c.E;
        EXPECT_EQ(fresh.Py, 0.0);
        EXPECT_EQ(fresh.Epsilon, 1.0);
    }
}

// 40 N/mm2 with a 120 mm plate: 40 - 50 leaves no strength; the point is refused, never checked
// with a negative py.
TEST_F(BsMaterialTest, ReductionThatLeavesNoStrengthRefusesThePoint)
{
    p.material.fy = 40.0 * kMPa;
    p.sec.tf = 0.120;
    steeluk::SetMaterialValues(p);
    EXPECT_EQ(p.reason, steeluk::kReasonInvalidMaterial);
    EXPECT_EQ(r.Py, 0.0);
}

TEST_F(BsMaterialTest, ThicknessThatIsNoNumberRefusesThePoint)
{
    p.sec.tf = std::numeric_limits<double>::quiet_NaN();
    steeluk::SetMaterialValues(p);
    EXPECT_EQ(p.reason, steeluk::kReasonInvalidSection);
    EXPECT_EQ(r.Py, 0.0);
}

}  // namespace
