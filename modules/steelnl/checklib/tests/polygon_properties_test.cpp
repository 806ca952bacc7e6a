// Area, centroid and second moments of polygons and of the chord tee, worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/steelnl/checklib/compression_chord.h"
#include "modules/steelnl/checklib/tests/buckling_model.h"

namespace {

using namespace nenlib;

// A rectangle 100 wide (x) and 20 deep (y) from the origin, counter-clockwise.
constexpr NLIB_ContourPoint kRectangle[4] = {{0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 20.0f}, {0.0f, 20.0f}};

NLIB_PolygonProperties Integrate(const NLIB_Contour* contours, int16_t count, int16_t expectedStatus = 0)
{
    NLIB_PolygonProperties p{};
    EXPECT_EQ(PolygonSectionProperties(contours, count, 1, &p), expectedStatus);
    return p;
}

TEST(PolygonSectionProperties, RectangleInEitherDirectionOpenOrClosed)
{
    const NLIB_ContourPoint closed[5] = {kRectangle[0], kRectangle[1], kRectangle[2], kRectangle[3], kRectangle[0]};
    const NLIB_Contour variants[] = {{kRectangle, 4, 0}, {kRectangle, 4, 1}, {closed, 5, 0}};
    for (const NLIB_Contour& c : variants) {
        const NLIB_PolygonProperties p = Integrate(&c, 1);
        EXPECT_DOUBLE_EQ(p.Area, 2000.0);
        EXPECT_DOUBLE_EQ(p.CentroidX, 50.0);
        EXPECT_DOUBLE_EQ(p.CentroidY, 10.0);
        EXPECT_NEAR(p.Ixx, 100.0 * 20 * 20 * 20 / 12, 1e-6);  // 66666.67
        EXPECT_NEAR(p.Iyy, 20.0 * 100 * 100 * 100 / 12, 1e-6);  // 1666666.67
        EXPECT_NEAR(p.Ixy, 0.0, 1e-6);
    }
}

TEST(PolygonSectionProperties, AReversedContourIsAHole)
{
    // a hole 20 x 10 in the middle, listed counter-clockwise and flagged to run clockwise
    const NLIB_ContourPoint hole[4] = {{40.0f, 5.0f}, {60.0f, 5.0f}, {60.0f, 15.0f}, {40.0f, 15.0f}};
    const NLIB_Contour contours[2] = {{kRectangle, 4, 0}, {hole, 4, 1}};
    const NLIB_PolygonProperties p = Integrate(contours, 2);
    EXPECT_DOUBLE_EQ(p.Area, 1800.0);
    EXPECT_DOUBLE_EQ(p.CentroidX, 50.0);
    EXPECT_DOUBLE_EQ(p.CentroidY, 10.0);
    EXPECT_NEAR(p.Ixx, 65000.0, 1e-6);    // 66666.67 - 20 * 10³ / 12
    EXPECT_NEAR(p.Iyy, 1660000.0, 1e-6);  // 1666666.67 - 10 * 20³ / 12
}

TEST(PolygonSectionProperties, ProductMomentOfAnOffCentreRectangle)
{
    // a 10 x 10 square at (10..20, 30..40) and one at the origin: A = 200, centroid (10, 20);
    // Ixy = sum of A (x - 10)(y - 20) = 100 * 5 * 15 + 100 * (-5) * (-15) = 15000
    const NLIB_ContourPoint a[4] = {{10.0f, 30.0f}, {20.0f, 30.0f}, {20.0f, 40.0f}, {10.0f, 40.0f}};
    const NLIB_ContourPoint b[4] = {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}};
    const NLIB_Contour contours[2] = {{a, 4, 0}, {b, 4, 0}};
    const NLIB_PolygonProperties p = Integrate(contours, 2);
    EXPECT_DOUBLE_EQ(p.Area, 200.0);
    EXPECT_DOUBLE_EQ(p.CentroidX, 10.0);
    EXPECT_DOUBLE_EQ(p.CentroidY, 20.0);
    EXPECT_NEAR(p.Ixy, 15000.0, 1e-6);
}

TEST(PolygonSectionProperties, ShortContourAndNoArea)
{
    const NLIB_Contour two{kRectangle, 2, 0};
    Integrate(&two, 1, 1);
    const NLIB_ContourPoint line[3] = {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 0.0f}};
    const NLIB_Contour flat{line, 3, 0};
    Integrate(&flat, 1, 2);
}

TEST(ChordPolygonProperties, WeldedTeeByHand)
{
    // flange 120 x 15 from y = -50 to -35, web 10 x 85 from -35 to 50: A = 1800 + 850 = 2650;
    // y = (1800 * -42.5 + 850 * 7.5) / 2650 = -26.462264;
    // Iyy = 15 * 120³ / 12 + 85 * 10³ / 12 = 2167083.33;
    // Ixx = 120 * 15³ / 12 + 1800 * 16.037736² + 10 * 85³ / 12 + 850 * 33.962264² = 1988917.06
    NLIB_PolygonProperties p{};
    ASSERT_EQ(ChordPolygonProperties(nullptr, 100.0f, 120.0f, 10.0f, 15.0f, 0.0f, &p), 1);
    EXPECT_TRUE(NearRel(2650.0, p.Area));
    EXPECT_NEAR(p.CentroidX, 0.0, 1e-6);
    EXPECT_TRUE(NearRel(-26.4622642, p.CentroidY));
    EXPECT_TRUE(NearRel(2167083.33, p.Iyy));
    EXPECT_TRUE(NearRel(1988917.06, p.Ixx));
}

TEST(ChordPolygonProperties, RolledTeeAddsTheFilletsAsSevenChords)
{
    // each fillet: the square r² less the seven-chord fan 7/2 r² sin(pi/14);
    // 2650 + 2 * 144 * (1 - 3.5 * 0.2225209) = 2713.6989
    NLIB_PolygonProperties p{};
    ASSERT_EQ(ChordPolygonProperties(nullptr, 100.0f, 120.0f, 10.0f, 15.0f, 12.0f, &p), 1);
    EXPECT_TRUE(NearRel(2713.69890, p.Area));
}

TEST(CompressionChordProperties, WeldedSectionFlangeWithASixthOfTheWeb)
{
    BucklingModel t;
    NLIB_Section& s = t.Section();
    s.H = 400.0f;
    s.B = 200.0f;
    s.T1 = 10.0f;
    s.T2 = 16.0f;
    s.R1 = 12.0f;  // not used: welded
    s.Fabrication = kFabricationWelded;
    // d = 16 + (400 - 32) / 6 = 77.333; Ac = 200 * 16 + 10 * 61.333 = 3813.333;
    // Ic = 16 * 200³ / 12 + 61.333 * 10³ / 12 = 10671777.8; ic = sqrt(Ic / Ac) = 52.901258;
    // ec = (3200 * 8 + 613.333 * (16 + 30.667)) / 3813.333 = 14.219114
    float extent = 0.0f, Ac = 0.0f, Ic = 0.0f, ic = 0.0f, ec = 0.0f;
    CompressionChordProperties(&t.context, t.model.Sections, 0, 0, &extent, &Ac, &Ic, &ic, &ec);
    EXPECT_TRUE(NearRel(77.3333333, extent));
    EXPECT_TRUE(NearRel(3813.33333, Ac));
    EXPECT_TRUE(NearRel(10671777.8, Ic));
    EXPECT_TRUE(NearRel(52.9012582, ic));
    EXPECT_TRUE(NearRel(14.2191142, ec));
    float Ac1 = 0.0f, ec1 = 0.0f;
    CompressionChordProperties(&t.context, t.model.Sections, 0, 1, nullptr, &Ac1, nullptr, nullptr, &ec1);
    EXPECT_EQ(Ac1, Ac);
    EXPECT_EQ(ec1, ec);
}

TEST(CompressionChordProperties, NoSectionGivesZeros)
{
    BucklingModel t;
    float Ac = -1.0f, Ic = -1.0f, ic = -1.0f, ec = -1.0f;
    CompressionChordProperties(&t.context, t.model.Sections, 5, 0, nullptr, &Ac, &Ic, &ic, &ec);
    EXPECT_EQ(Ac, 0.0f);
    EXPECT_EQ(Ic, 0.0f);
    EXPECT_EQ(ic, 0.0f);
    EXPECT_EQ(ec, 0.0f);
}

}  // namespace
