// Stresses at a point and the buckling values of the member's section, worked by hand on the
// test model's section: A = 2850 mm², Wel,y = 1.943e5 mm³, Wel,z = 2.848e4 mm³.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/point_stresses.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace {

using namespace nenlib;

// Checks the stresses computed from a point's forces, and the second moment, radius and length
// used for buckling about an axis. Stresses starts from a zeroed result, so a part the library
// skips reads as 0.
NLIB_PointStresses Stresses(TestModel& t, int16_t point)
{
    NLIB_PointStresses s{};
    ComputePointStresses(&t.context, t.model.Sections, t.model.Materials, &t.model.Geometry, &t.model.Member, point, &s);
    return s;
}

TEST(PointStresses, NormalBendingAndCornerStresses)
{
    TestModel t;
    t.Forces(3) = {-285000.0f, 0.0f, 0.0f, 1.943e7f, 2.848e6f, 0.0f, 0.0f};  // -100, ±100, ±100 N/mm²
    const NLIB_PointStresses s = Stresses(t, 3);
    EXPECT_FLOAT_EQ(s.N, -100.0f);
    EXPECT_FLOAT_EQ(s.My1, 100.0f);
    EXPECT_FLOAT_EQ(s.My2, -100.0f);
    EXPECT_FLOAT_EQ(s.Mz1, 100.0f);
    EXPECT_FLOAT_EQ(s.Mz2, -100.0f);
    // Each corner adds N, one My and one Mz stress: -100 - 100 - 100 = -300 at the first and -100
    // + 100 + 100 = 100 at the last. In the middle two the bending parts cancel.
    const float corners[4] = {-300.0f, -100.0f, -100.0f, 100.0f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s.Corner[i], corners[i]) << i;
}

TEST(PointStresses, AModulusOrAreaOf0GivesNoStressOfThatPart)
{
    TestModel t;
    t.Forces(2) = {-285000.0f, 0.0f, 0.0f, 1.943e7f, 2.848e6f, 0.0f, 0.0f};
    // One zero modulus is enough to drop both My stresses, although the other modulus is still
    // set. The first corner keeps only its Mz part, -100.
    t.Section().Props[kPropWelY2] = 0.0f;
    t.Section().Area = 0.0f;
    const NLIB_PointStresses s = Stresses(t, 2);
    EXPECT_EQ(s.N, 0.0f);
    EXPECT_EQ(s.My1, 0.0f);
    EXPECT_EQ(s.My2, 0.0f);
    EXPECT_FLOAT_EQ(s.Mz1, 100.0f);
    EXPECT_FLOAT_EQ(s.Corner[0], -100.0f);
    EXPECT_EQ(Stresses(t, 9).N, 0.0f);  // no such point
}

TEST(BucklingSectionValues, OwnAxisOrTheCrossedValuesOfAnAngle)
{
    TestModel t;
    NLIB_Section& s = t.Section();
    s.Props[kPropRadiusY] = 82.6f;
    s.Props[kPropRadiusZ] = 22.4f;
    s.Props[kPropIyCrossed] = 7.0e6f;
    s.Props[kPropIzCrossed] = 3.0e6f;
    s.Props[kPropRadiusYCrossed] = 50.0f;
    s.Props[kPropRadiusZCrossed] = 30.0f;
    t.model.Member.BucklingLengthY = 4000.0f;
    t.model.Member.BucklingLengthZ = 2000.0f;
    const struct {
        int16_t type, axis;
        float I, r, length;
    } cases[] = {{2, 1, 1.943e7f, 82.6f, 4000.0f},
                 {2, 2, 1.424e6f, 22.4f, 2000.0f},
                 {6, 1, 3.0e6f, 30.0f, 4000.0f},
                 {7, 2, 7.0e6f, 50.0f, 4000.0f},
                 {2, 3, 0.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        s.Type = c.type;
        // Starting at -1 shows that the zeros for axis 3 are really written.
        float I = -1.0f, r = -1.0f, length = -1.0f;
        BucklingSectionValues(&t.context, t.model.Sections, &t.model.Geometry, &t.model.Member, c.axis, &I, &r, &length);
        EXPECT_EQ(I, c.I) << c.type << " " << c.axis;
        EXPECT_EQ(r, c.r) << c.type << " " << c.axis;
        EXPECT_EQ(length, c.length) << c.type << " " << c.axis;
    }
}

}  // namespace
