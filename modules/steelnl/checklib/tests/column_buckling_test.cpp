// Flexural buckling of the test model's I section in compression, worked by hand:
// Nc = 2850 * 235 = 669750 N; l = 4000 about both axes; E = 210000.
#include <gtest/gtest.h>

#include "modules/steelnl/checklib/member_buckling.h"
#include "modules/steelnl/checklib/tests/buckling_model.h"

namespace {

using namespace nenlib;

struct ColumnCase : BucklingModel {
    ColumnCase()
    {
        model.Results.MaxCompression = -200000.0f;
        model.Results.BucklingCurve[0] = 1;
        model.Results.BucklingCurve[1] = 2;
    }
    void Run() { CheckColumnBuckling(&context, &model); }
};

TEST(CheckColumnBuckling, IWorkedByHandAboutYAndZ)
{
    ColumnCase t;
    t.Run();
    const NLIB_MemberResults& r = t.model.Results;
    // y: NE = 9.8696044 * 210000 * 1.943e7 / 4000² = 2516934.18; lambda = sqrt(669750 / NE) = 0.515846;
    // curve a: k = 1 + 0.21 * 0.315846 + 0.266097 = 1.332425, omega = 0.919281;
    // l / i = 4000 / sqrt(1.943e7 / 2850) = 48.444672; ratio = 200000 / (669750 * 0.919281) = 0.324840
    EXPECT_TRUE(NearRel(2516934.18, r.EulerLoad[0]));
    EXPECT_TRUE(NearRel(0.51584643, r.RelativeSlendernessYZ[0]));
    EXPECT_TRUE(NearRel(0.91928077, r.BucklingFactor[0]));
    EXPECT_TRUE(NearRel(48.444672, r.SlendernessYZ[0]));
    // z: NE = 184462.906; lambda = 1.905469; curve b: omega = 0.228200; l / i = 178.948238;
    // ratio = 200000 / (669750 * 0.228200) = 1.308584
    EXPECT_TRUE(NearRel(184462.906, r.EulerLoad[1]));
    EXPECT_TRUE(NearRel(1.90546878, r.RelativeSlendernessYZ[1]));
    EXPECT_TRUE(NearRel(0.22820009, r.BucklingFactor[1]));
    EXPECT_TRUE(NearRel(178.948238, r.SlendernessYZ[1]));

    ASSERT_EQ(t.LineCount(), 2);
    const NLIB_CheckLine& y = t.Line(0);
    EXPECT_EQ(y.Clause1, 26771);
    EXPECT_EQ(y.Clause2, 22202);
    EXPECT_EQ(y.Clause3, 22401);
    EXPECT_EQ(y.Status, 0);
    EXPECT_EQ(y.Point, 0);
    EXPECT_TRUE(NearRel(0.32483970, y.Ratio));
    const NLIB_CheckLine& z = t.Line(1);
    EXPECT_EQ(z.Clause3, 22402);
    EXPECT_TRUE(NearRel(1.30858356, z.Ratio));
}

TEST(CheckColumnBuckling, AClass4PointBucklesOnItsReducedStrength)
{
    ColumnCase t;
    t.SetAllPoints(4, 235.0f, 200.0f);
    t.model.Geometry.Points[0].Class = 3;  // the member's point is the one of highest class
    t.Run();
    // Nc = 2850 * 200 = 570000; y: lambda = sqrt(570000 / 2516934.18) = 0.475886
    EXPECT_TRUE(NearRel(0.47588615, t.model.Results.RelativeSlendernessYZ[0]));
}

TEST(CheckColumnBuckling, SlendernessAbove3AndAngleSectionsGiveTheirMessages)
{
    ColumnCase t;
    t.Run();
    EXPECT_FALSE(t.HasMessage(90));
    EXPECT_FALSE(t.HasMessage(59));

    ColumnCase slender;
    // l = 7000 about z: lambda = sqrt(669750 / (9.8696044 * 210000 * 1.424e6 / 7000²)) = 3.3346
    slender.model.Member.BucklingLengthZ = 7000.0f;
    slender.Run();
    const NLIB_CheckLine* m = slender.FindLine(20052, 0, true);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Clause1, 26770);
    EXPECT_EQ(m->Value, 90.0f);

    ColumnCase angle;
    NLIB_Section& s = angle.Section();
    s.Type = 6;
    s.Props[kPropIyCrossed] = 1.943e7f;
    s.Props[kPropIzCrossed] = 1.424e6f;
    angle.Run();
    EXPECT_TRUE(angle.HasMessage(59));
    // the angle takes the crossed values: Iz crossed about y
    EXPECT_TRUE(NearRel(184462.906, angle.model.Results.EulerLoad[0]));
}

TEST(CheckColumnBuckling, AResistanceOf0FailsInsteadOfDividing)
{
    ColumnCase t;
    t.SetAllPoints(1, 0.0f, 0.0f);
    t.Run();
    ASSERT_EQ(t.LineCount(), 2);
    EXPECT_EQ(t.Line(0).Ratio, 999.0f);
    EXPECT_EQ(t.Line(1).Ratio, 999.0f);
}

TEST(CheckColumnBuckling, AnotherCodeVariantAddsNothing)
{
    ColumnCase t;
    t.context.Variant = 2;
    t.Run();
    EXPECT_EQ(t.LineCount(), 0);
}

}  // namespace
