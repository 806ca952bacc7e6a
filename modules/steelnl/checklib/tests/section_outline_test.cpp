// The tee's outline: a flange 120 x 15 at the bottom and a web strip 10 thick, 100 deep in all.
#include <gtest/gtest.h>

#include <vector>

#include "modules/steelnl/checklib/section_outline.h"

namespace {

using namespace nenlib;

// Well above the 22 points of the rolled tee, so an outline is cut short only where a test passes
// a smaller capacity.
constexpr int16_t kCapacity = 100;

// The fields are filled by position: depth 100, width 120, web 10 and flange 15, then the fillet
// radius r. With r = 0 the tee is the welded one.
OutlineDimensions Tee(float r) { return OutlineDimensions{100.0f, 120.0f, 0.0f, 10.0f, 15.0f, r, 0.0001f, 0.0001f}; }

struct Outline {
    int16_t made = 0;
    // Starts at -1, so a count of 0 after the call shows that SectionOutline wrote it.
    int16_t count = -1;
    OutlinePoint points[kCapacity] = {};
};

// The capacity passed in must not exceed kCapacity, the fixed size of the array that is filled.
Outline Draw(const OutlineDimensions& dims, int16_t capacity = kCapacity, int16_t shape = kOutlineTee,
             int16_t arcMode = kArcAsChords)
{
    Outline o;
    o.made = SectionOutline(shape, kOutlineAsGiven, dims, o.points, capacity, &o.count, arcMode);
    return o;
}

struct XY {
    float x, y;
};

// Checks only the listed indices and not the count, so the tests assert the count first. Each
// listed point must have bulge 0, because arcs drawn as chords leave only straight edges.
void ExpectPoints(const std::vector<std::pair<int, XY>>& expected, const Outline& o)
{
    for (const auto& [i, p] : expected) {
        EXPECT_NEAR(p.x, o.points[i].x, 1e-4f) << "point " << i;
        EXPECT_NEAR(p.y, o.points[i].y, 1e-4f) << "point " << i;
        EXPECT_EQ(0.0f, o.points[i].bulge) << "point " << i;
    }
}

// d/2 = 50, b/2 = 60, t1/2 = 5, top of the flange -50 + 15 = -35
const std::vector<std::pair<int, XY>> kWeldedTee = {
    {0, {-60, -50}}, {1, {60, -50}}, {2, {60, -35}}, {3, {5, -35}},
    {4, {5, 50}},    {5, {-5, 50}},  {6, {-5, -35}}, {7, {-60, -35}},
};

TEST(TeeOutline, AWeldedTeeHasEightPoints)
{
    const Outline o = Draw(Tee(0.0f));
    EXPECT_EQ(1, o.made);
    ASSERT_EQ(8, o.count);
    ExpectPoints(kWeldedTee, o);
}

TEST(TeeOutline, ARolledTeeBreaksEachFilletIntoSevenChords)
{
    // r = 12: fillet centres (5 + 12, -35 + 12) = (17, -23) and (-17, -23)
    const Outline o = Draw(Tee(12.0f));
    EXPECT_EQ(1, o.made);
    // Seven chords have eight end points, so each fillet puts eight points in place of one corner:
    // 8 - 2 + 2 * 8 = 22. The fillets take indices 3 to 10 and 13 to 20.
    ASSERT_EQ(22, o.count);
    ExpectPoints({{0, {-60, -50}},
                  {1, {60, -50}},
                  {2, {60, -35}},
                  {3, {17, -35}},  // 3π/2 about (17, -23)
                  // 3π/2 - π/14: (17 + 12 cos(20π/14), -23 + 12 sin(20π/14)) = (17 - 2.670251, -23 - 11.699135)
                  {4, {14.329749f, -34.699135f}},
                  {10, {5, -23}},  // π
                  {11, {5, 50}},
                  {12, {-5, 50}},
                  {13, {-5, -23}},   // 2π about (-17, -23)
                  {20, {-17, -35}},  // 3π/2
                  {21, {-60, -35}}},
                 o);
}

TEST(TeeOutline, ACapacityTooSmallTruncatesTheOutline)
{
    const Outline o = Draw(Tee(0.0f), 5);
    // Truncation still returns 1, so the return value alone does not reveal a cut outline.
    EXPECT_EQ(1, o.made);
    ASSERT_EQ(5, o.count);
    ExpectPoints({kWeldedTee.begin(), kWeldedTee.begin() + 5}, o);
}

TEST(TeeOutline, OnlyTheTeeIsDrawn)
{
    // Each pair has one unsupported argument: shape 1 with a valid arc mode, then the tee with arc
    // mode 3.
    for (const auto& [shape, arcMode] : {std::pair<int16_t, int16_t>{1, kArcAsChords}, {kOutlineTee, 3}}) {
        const Outline o = Draw(Tee(0.0f), kCapacity, shape, arcMode);
        EXPECT_EQ(0, o.made);
        EXPECT_EQ(0, o.count);
    }
}

TEST(OutlinePoints, APointWithinAHundredthOfAMillimetreOnlySetsThePreviousBulge)
{
    OutlinePoint points[3] = {};
    int16_t count = 0;
    AddOutlinePoint(points, 3, &count, 0.0f, 0.0f, 0.0f);
    // The squared distance 0.005² + 0.005² = 5e-5 is below 0.01² = 1e-4, so no point is added; the
    // first keeps its coordinates and takes the bulge 0.3.
    AddOutlinePoint(points, 3, &count, 0.005f, 0.005f, 0.3f);  // 5e-5 mm² away
    ASSERT_EQ(1, count);
    EXPECT_EQ(0.3f, points[0].bulge);
    EXPECT_EQ(0.0f, points[0].x);
    AddOutlinePoint(points, 3, &count, 0.02f, 0.0f, 0.0f);  // 4e-4 mm² away
    EXPECT_EQ(2, count);
}

TEST(OutlinePoints, AnArcOfZeroRadiusMergesIntoItsFirstPoint)
{
    OutlinePoint points[10] = {};
    int16_t count = 0;
    // A quarter turn clockwise in seven steps of π/14. With radius 0 every step lands on the
    // centre (3, 4), so one point remains.
    AddOutlineArc(points, 10, &count, 3.0f, 4.0f, 0.0f, 0.0, -1.5707963267948966, -1.5707963267948966 / 7);
    ASSERT_EQ(1, count);
    EXPECT_EQ(3.0f, points[0].x);
    EXPECT_EQ(4.0f, points[0].y);
}

}  // namespace
