// The class of a section at a point, the reduced yield strength of class-4 sections and the
// governing point, on the test model (4 points of one segment) with hand-worked sections: a rolled
// I (type 2), tw = tf = 10, r = 0, b = 100 (outstand 5: class 1 down to low fy), d = h - 20;
// A = 10000 mm², Wel,y = 1e6 and Wel,z = 1e5 mm³. FX = -1000 N alone leaves the web unbent
// (alpha = 1), so it is class 3 while d/tw <= 42 epsilon and class 4 above.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steelnl/checklib/cross_section_class.h"
#include "modules/steelnl/checklib/section_class.h"
#include "modules/steelnl/checklib/tests/test_model.h"

namespace {

using namespace nenlib;

constexpr float kFy = 235.0f;
constexpr float kUntouchedFyRed = 200.0f;   // markers the search must leave alone
constexpr float kUntouchedShear = 111.0f;

struct SectionClassTest : ::testing::Test {
    TestModel t;

    void SetUp() override
    {
        NLIB_Section& s = t.Section();
        s.Fabrication = kFabricationRolled;
        s.B = 100.0f;
        s.T1 = s.T2 = 10.0f;
        s.R1 = 0.0f;
        s.Area = 10000.0f;
        s.Props[kPropWelY1] = s.Props[kPropWelY2] = 1e6f;
        s.Props[kPropWelZ1] = s.Props[kPropWelZ2] = 1e5f;
        s.MinClass = 1;
        for (int i = 0; i < 4; ++i) {
            NLIB_Point& p = Point(i + 1);
            p.Fy = kFy;
            p.FyReduced = kUntouchedFyRed;
            p.ShearYield = kUntouchedShear;
        }
    }

    NLIB_Point& Point(int number) { return t.model.Geometry.Points[number - 1]; }

    void WebRatio(float ratio) { t.Section().H = ratio * 10.0f + 20.0f; }

    void Compress(int point) { t.Forces(point) = {-1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}; }

    int16_t Determine(int16_t point, int16_t start = 0)
    {
        int16_t c = start;
        DetermineSectionClass(&t.context, t.model.Header, t.model.Sections, t.model.InitialSections,
                              t.model.Materials, 0, 0, &t.model.Geometry, &t.model.Member, point, &c);
        return c;
    }

    int16_t ClassifyAtFy(int16_t point, float fy)
    {
        const float saved = Point(point).Fy;
        Point(point).Fy = fy;
        const int16_t c = ClassifyCrossSection(&t.context, t.model.Header, t.model.Sections,
                                               t.model.InitialSections, t.model.Materials, 0, 0,
                                               &t.model.Geometry, &t.model.Member, point);
        Point(point).Fy = saved;
        return c;
    }

    int16_t Governing(int16_t first = 0, int16_t last = 3)
    {
        return FindGoverningPoint(&t.context, t.model.Sections, 0, &t.model.Geometry, &t.model.Member, first, last);
    }
};

TEST_F(SectionClassTest, Class4SectionGetsTheLargestWholeFyBelowClass4)
{
    // d/tw = 50 > 42 at fy 235. 42 epsilon >= 50 needs fy <= 235 (42/50)² = 165.816: fy 165 gives
    // 42 sqrt(235/165) = 50.12 (class 3), fy 166 gives 49.97 (class 4).
    WebRatio(50.0f);
    Compress(1);
    ASSERT_EQ(ClassifyAtFy(1, 165.0f), 3);
    ASSERT_EQ(ClassifyAtFy(1, 166.0f), 4);
    EXPECT_EQ(Determine(1), 4);
    const NLIB_Point& p = Point(1);
    EXPECT_EQ(p.FyReduced, 165.0f);
    EXPECT_NEAR(p.ShearYield, 95.26279f, 1e-5f * 95.26279f);  // 165 / sqrt(3)
    EXPECT_EQ(p.Fy, kFy);
    // Only the classified point is touched.
    EXPECT_EQ(Point(2).FyReduced, kUntouchedFyRed);
}

TEST_F(SectionClassTest, ReducedYieldOfAStrongerGrade)
{
    // At fy 355, d/tw = 40 > 42 epsilon = 34.17; 42 epsilon >= 40 needs fy <= 235 (42/40)² =
    // 259.0875: 259 gives 42 sqrt(235/259) = 40.0068, 260 gives 39.930.
    WebRatio(40.0f);
    Compress(2);
    Point(2).Fy = 355.0f;
    ASSERT_EQ(ClassifyAtFy(2, 259.0f), 3);
    ASSERT_EQ(ClassifyAtFy(2, 260.0f), 4);
    EXPECT_EQ(Determine(2), 4);
    EXPECT_EQ(Point(2).FyReduced, 259.0f);
    EXPECT_NEAR(Point(2).ShearYield, 149.5337f, 1e-5f * 149.5337f);  // 259 / sqrt(3)
    EXPECT_EQ(Point(2).Fy, 355.0f);
}

TEST_F(SectionClassTest, Class2AtTheRealFyIsClassifiedOnce)
{
    // d/tw = 35 between 33 and 38: class 2. The point keeps epsilon of its own fy (a second trial
    // at another strength would leave its own), and its reduced strengths stay as they were.
    WebRatio(35.0f);
    Compress(1);
    EXPECT_EQ(Determine(1), 2);
    const NLIB_Point& p = Point(1);
    EXPECT_FLOAT_EQ(p.Epsilon, 1.0f);
    EXPECT_FLOAT_EQ(p.Alpha, 1.0f);
    EXPECT_EQ(p.FyReduced, kUntouchedFyRed);
    EXPECT_EQ(p.ShearYield, kUntouchedShear);
    EXPECT_EQ(p.Fy, kFy);
}

TEST_F(SectionClassTest, MinimumClassRaisesTheClass)
{
    WebRatio(20.0f);  // class 1
    Compress(1);
    EXPECT_EQ(Determine(1), 1);
    t.Section().MinClass = 3;
    EXPECT_EQ(Determine(1), 3);
    WebRatio(40.0f);  // class 3 stays 3
    EXPECT_EQ(Determine(1), 3);
}

TEST_F(SectionClassTest, UnsupportedTypeIsClass3WithoutClassifying)
{
    t.Section().Type = 0;
    WebRatio(50.0f);
    Compress(1);
    EXPECT_EQ(Determine(1), 3);
    EXPECT_EQ(Point(1).Epsilon, 0.0f);
    EXPECT_EQ(Point(1).FyReduced, kUntouchedFyRed);
}

TEST_F(SectionClassTest, AClassAlreadyGivenIsKeptAndAnInvalidOneIsFoundAgain)
{
    WebRatio(50.0f);  // class 4 at fy 235
    Compress(1);
    EXPECT_EQ(Determine(1, 2), 2);
    EXPECT_EQ(Point(1).FyReduced, kUntouchedFyRed);
    EXPECT_EQ(Determine(1, 7), 4);
    EXPECT_EQ(Determine(1, -3), 4);
}

TEST_F(SectionClassTest, SlenderBeyondEveryStrengthKeepsFyRedAt1)
{
    // d/tw = 700 is class 4 down to fy 1 (42 sqrt(235) = 643.9). The trials halve 235, 117, 58, 29,
    // 14, 7, 3, 1 and 0; fy 0 cannot be classified and counts as below class 4 within 1.1 of the
    // class-4 trial 1, which ends the search at fy 0: the reduced strength is held at 1.
    WebRatio(700.0f);
    Compress(1);
    ASSERT_EQ(ClassifyAtFy(1, 1.0f), 4);
    EXPECT_EQ(Determine(1), 4);
    EXPECT_EQ(Point(1).FyReduced, 1.0f);
    EXPECT_NEAR(Point(1).ShearYield, 0.5773503f, 1e-5f * 0.5773503f);
    EXPECT_EQ(Point(1).Fy, kFy);
}

TEST_F(SectionClassTest, ZeroFyIsNoClass4Trial)
{
    // A point without strength cannot be classified; the search finds no class-4 trial and the
    // class found at its fy (-1) is raised to the minimum class.
    WebRatio(50.0f);
    Compress(1);
    Point(1).Fy = 0.0f;
    EXPECT_EQ(Determine(1), 1);
    EXPECT_EQ(Point(1).FyReduced, kUntouchedFyRed);
    EXPECT_EQ(Point(1).Fy, 0.0f);
}

TEST_F(SectionClassTest, PointZeroClassifiesTheGoverningPoint)
{
    // d/tw = 50: point 1 in compression alone is class 4; point 3 under MY = 1e8 (100 N/mm², the
    // largest bending stress) is bent (alpha 0.5: 36/0.5 = 72), class 1.
    WebRatio(50.0f);
    Compress(1);
    t.Forces(3) = {0.0f, 0.0f, 0.0f, 1e8f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(Governing(), 2);
    EXPECT_EQ(Determine(0), 1);
    EXPECT_EQ(Point(1).FyReduced, kUntouchedFyRed);
}

TEST_F(SectionClassTest, WithoutAGoverningPointTheFirstPointDecides)
{
    // Wel,y of side 1 below 1e-8 on the main axis: no governing point, so every point is taken in
    // turn and the first one (class 4 in compression) fixes the class for the rest.
    WebRatio(50.0f);
    Compress(1);
    t.Forces(3) = {0.0f, 0.0f, 0.0f, 1e8f, 0.0f, 0.0f, 0.0f};
    t.Section().Props[kPropWelY1] = 0.0f;
    EXPECT_EQ(Governing(), -1);
    EXPECT_EQ(Determine(0), 4);
    EXPECT_EQ(Point(1).FyReduced, 165.0f);
    EXPECT_EQ(Point(3).FyReduced, kUntouchedFyRed);
}

TEST_F(SectionClassTest, AClassFoundAtOnePointHoldsForTheRest)
{
    // No governing point (Wel,y side 1 = 0): point 1 at fy 235 is class 2 (d/tw 35); point 2 at
    // fy 355 would be class 4 (42 epsilon = 34.17) but is not classified again.
    WebRatio(35.0f);
    Compress(1);
    Compress(2);
    Point(2).Fy = 355.0f;
    t.Section().Props[kPropWelY1] = 0.0f;
    EXPECT_EQ(Determine(0), 2);
    EXPECT_EQ(Point(2).FyReduced, kUntouchedFyRed);
    EXPECT_EQ(Determine(2), 4);
}

TEST_F(SectionClassTest, GoverningPointByBending)
{
    // |MY| / 1e6 and |MZ| / 1e5: point 1 10, point 2 20 (by z), points 3 and 4 30 (the first wins).
    t.Forces(1) = {-9e6f, 0.0f, 0.0f, 1e7f, 0.0f, 0.0f, 0.0f};
    t.Forces(2) = {0.0f, 0.0f, 0.0f, 0.0f, -2e6f, 0.0f, 0.0f};
    t.Forces(3) = {0.0f, 0.0f, 0.0f, -3e7f, 0.0f, 0.0f, 0.0f};
    t.Forces(4) = {0.0f, 0.0f, 0.0f, 3e7f, 1e6f, 0.0f, 0.0f};
    EXPECT_EQ(Governing(), 2);
    EXPECT_EQ(Governing(0, 1), 1);
    EXPECT_EQ(Governing(3, 3), 3);
    // A point on no segment of the section does not count.
    Point(3).SegmentNo = -1;
    EXPECT_EQ(Governing(), 3);
    // A z modulus below 1e-8 off the main axis only drops bending about z.
    t.Section().Props[kPropWelZ1] = 0.0f;
    EXPECT_EQ(Governing(0, 1), 0);
}

TEST_F(SectionClassTest, GoverningPointByAxialForceWithoutBending)
{
    // Bending stresses below 0.001 N/mm² (MY = 900: 0.0009) count as no bending; |FX| / A then
    // decides: 0.1, 0.5, 0.3, 0.5 (the first of equals wins).
    t.Forces(1) = {-1000.0f, 0.0f, 0.0f, 900.0f, 0.0f, 0.0f, 0.0f};
    t.Forces(2) = {5000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    t.Forces(3) = {-3000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    t.Forces(4) = {-5000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(Governing(), 1);
    EXPECT_EQ(Governing(2, 3), 3);
    t.Forces(1).My = 1100.0f;  // 0.0011: bending decides
    EXPECT_EQ(Governing(), 0);
    // Nothing at all: the first point of the range.
    for (int i = 1; i <= 4; ++i) t.Forces(i) = NLIB_PointForces{};
    EXPECT_EQ(Governing(1, 3), 1);
}

TEST_F(SectionClassTest, GoverningPointFailsWithoutTheModulusOrArea)
{
    t.Forces(1) = {-1000.0f, 0.0f, 0.0f, 1e7f, 1e6f, 0.0f, 0.0f};
    t.Section().Props[kPropWelY1] = 1e-9f;
    EXPECT_EQ(Governing(), -1);  // main axis y
    t.Section().Props[kPropWelY1] = 1e6f;
    t.Section().Axis = 2;
    t.Section().Props[kPropWelZ1] = 0.0f;
    EXPECT_EQ(Governing(), -1);  // main axis z
    t.Section().Axis = 1;
    t.Section().Props[kPropWelZ1] = 1e5f;
    t.Section().Area = 1e-11f;
    EXPECT_EQ(Governing(), 0);  // bending decides, the area is not needed
    t.Forces(1) = {-1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(Governing(), -1);  // no bending and no area
}

}  // namespace
