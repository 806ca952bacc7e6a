// Tension, compression, bending and shear at a point of the test model's I, worked by hand (see
// point_check_fixture.h for the section). Class-4 points: fy,red = 200, τ,red = 110 N/mm².
#include <gtest/gtest.h>

#include <functional>

#include "modules/steelnl/checklib/point_checks.h"
#include "modules/steelnl/checklib/tests/point_check_fixture.h"

namespace {

using namespace nenlib;

using Check = std::function<void(const NLIB_Context*, NLIB_Model*)>;

Check Tension() { return [](const NLIB_Context* c, NLIB_Model* m) { CheckAxialTension(c, m, kCheckedPoint); }; }
Check Compression() { return [](const NLIB_Context* c, NLIB_Model* m) { CheckAxialCompression(c, m, kCheckedPoint); }; }
Check Bending(int16_t axis)
{
    return [axis](const NLIB_Context* c, NLIB_Model* m) { CheckBending(c, m, kCheckedPoint, axis); };
}
Check Shear(int16_t direction)
{
    return [direction](const NLIB_Context* c, NLIB_Model* m) { CheckShear(c, m, kCheckedPoint, direction); };
}

struct SingleForceCase {
    const char* name;
    Check check;
    int16_t pointClass;
    NLIB_PointForces forces;
    int16_t clause1, clause2, clause3;
    double ratio;
};

const SingleForceCase kSingleForceCases[] = {
    // Npl = 235 × 2850 = 669750 N; 200925 / 669750 = 0.3.
    {"tension class 2", Tension(), 2, {200925.0f, 0, 0, 0, 0, 0, 0}, 26770, 20001, 20801, 0.3},
    // Tension keeps fy × A at a class-4 point: 0.3 again, under NEN 6771.
    {"tension class 4", Tension(), 4, {200925.0f, 0, 0, 0, 0, 0, 0}, 26771, 22103, 22301, 0.3},
    // Nu = 669750; 334875 / 669750 = 0.5.
    {"compression class 3", Compression(), 3, {-334875.0f, 0, 0, 0, 0, 0, 0}, 26770, 20002, 20802, 0.5},
    // Nu = 200 × 2850 = 570000; 285000 / 570000 = 0.5.
    {"compression class 4", Compression(), 4, {-285000.0f, 0, 0, 0, 0, 0, 0}, 26771, 22104, 22303, 0.5},
    // My,R = 235 × 2.207e5 = 51864500; 25932250 / 51864500 = 0.5.
    {"bending y class 1", Bending(1), 1, {0, 0, 0, -25932250.0f, 0, 0, 0}, 26770, 20003, 20803, 0.5},
    // Elastic My,R = 235 × 1.943e5 = 45660500; 36528400 / 45660500 = 0.8.
    {"bending y class 3", Bending(1), 3, {0, 0, 0, 36528400.0f, 0, 0, 0}, 26770, 20003, 20803, 0.8},
    // Mz,R = 235 × 4.461e4 = 10483350; 4193340 / 10483350 = 0.4; My is not read.
    {"bending z class 2", Bending(2), 2, {0, 0, 0, 9e7f, 4193340.0f, 0, 0}, 26770, 20003, 20803, 0.4},
    // 200 × 1.943e5 = 38860000; 19430000 / 38860000 = 0.5.
    {"bending y class 4", Bending(1), 4, {0, 0, 0, 19430000.0f, 0, 0, 0}, 26771, 22105, 22306, 0.5},
    // Vpl,z = Av τy, Av = 2850 − 2 × 100 × 8.5 + 5.6 × 8.5 = 1197.6: 162487.15; 81243.575 / it = 0.5.
    {"shear z class 1", Shear(1), 1, {0, 0, -81243.575f, 0, 0, 0, 0}, 26770, 20004, 20804, 0.5},
    // Vpl,y = 2 × 100 × 8.5 × τy = 230651.43; 69195.43 / it = 0.3; Fz is not read.
    {"shear y class 2", Shear(2), 2, {0, 69195.43f, 1e6f, 0, 0, 0, 0}, 26770, 20004, 20804, 0.3},
    // Vel,z = (200 − 17) × 5.6 × τy = 1024.8 × 135.67731 = 139042.11; 69521.055 / it = 0.5.
    {"shear z class 3", Shear(1), 3, {0, 0, 69521.055f, 0, 0, 0, 0}, 26770, 20004, 20804, 0.5},
    // Vel,y = 4/3 × 100 × 8.5 × τy = 153767.62; 115325.72 / it = 0.75.
    {"shear y class 3", Shear(2), 3, {0, -115325.72f, 0, 0, 0, 0, 0}, 26770, 20004, 20804, 0.75},
    // Vel,z at τ,red = 1024.8 × 110 = 112728; 56364 / 112728 = 0.5.
    {"shear z class 4", Shear(1), 4, {0, 0, 56364.0f, 0, 0, 0, 0}, 26771, 22106, 22309, 0.5},
};

TEST(SingleForceChecks, RatiosAndClausesByClass)
{
    for (const SingleForceCase& c : kSingleForceCases) {
        SCOPED_TRACE(c.name);
        PointCheckModel t(c.pointClass);
        if (c.pointClass == 4) t.SetClass4(200.0f, 110.0f);
        t.Forces() = c.forces;
        c.check(&t.context, &t.model);
        ASSERT_EQ(t.Count(), 1);
        const NLIB_CheckLine& line = t.Line(0);
        EXPECT_TRUE(IsPointLine(&line, c.clause1, c.clause2, c.clause3));
        EXPECT_EQ(line.Status, 0);
        EXPECT_EQ(line.Value, 0.0f);
        EXPECT_EQ(line.C1, 0.0f);
        EXPECT_TRUE(RatioNear(line.Ratio, c.ratio));
    }
}

// A point of no valid class resists 0.001 N or N·mm: any real force fails, capped at 999.
TEST(SingleForceChecks, NoValidClassFails)
{
    const Check checks[] = {Bending(1), Shear(1)};
    for (const Check& check : checks) {
        PointCheckModel t(0);
        t.Forces() = {0, 0, 1000.0f, 1e6f, 0, 0, 0};
        check(&t.context, &t.model);
        ASSERT_EQ(t.Count(), 1);
        EXPECT_EQ(t.Line(0).Ratio, 999.0f);
    }
}

// A point without a yield strength has no resistance: a force fails (999), no force gives no line
// rather than 0 / 0.
TEST(SingleForceChecks, ZeroResistanceFailsUnlessThereIsNoForce)
{
    PointCheckModel t;
    t.Point().Fy = 0.0f;
    t.Forces().Fx = -1000.0f;
    CheckAxialCompression(&t.context, &t.model, kCheckedPoint);
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(t.Line(0).Ratio, 999.0f);
    t.Forces().Fx = 0.0f;
    CheckAxialTension(&t.context, &t.model, kCheckedPoint);
    EXPECT_EQ(t.Count(), 1);
}

// Below 0.01 the line list keeps nothing; an axis other than 1 or 2 checks nothing.
TEST(SingleForceChecks, SmallRatioOrUnknownAxisAddsNoLine)
{
    PointCheckModel t;
    t.Forces() = {6000.0f, 0, 0, 5e6f, 0, 0, 0};  // 6000 / 669750 = 0.009
    CheckAxialTension(&t.context, &t.model, kCheckedPoint);
    CheckBending(&t.context, &t.model, kCheckedPoint, 3);
    CheckShear(&t.context, &t.model, kCheckedPoint, 0);
    EXPECT_EQ(t.Count(), 0);
}

// A point outside the model has no records: nothing is added and nothing is read.
TEST(SingleForceChecks, PointOutsideTheModelAddsNothing)
{
    PointCheckModel t;
    CheckAxialCompression(&t.context, &t.model, 5);
    CheckAxialTension(&t.context, &t.model, 0);
    EXPECT_EQ(t.Count(), 0);
}

}  // namespace
