// Section groups and families, force-sign patterns and stress states, unsupported shapes.
#include <gtest/gtest.h>

#include "modules/steeljp/calc/classification.h"
#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/result_stream.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "modules/steeljp/calc/testing/stream_channels.h"

namespace {

using steeljp::testing::FakeCheckAccessors;

struct ShapeCase {
    SHORT shape;
    SHORT group;
    SHORT family;
};

// The edges of every range of the group and family tables.
constexpr ShapeCase kShapes[] = {
    {0, 5, 0},    {1, 6, 1},    {4, 6, 1},    {5, 6, 2},    {6, 6, 3},    {7, 6, 2},    {8, 6, 3},
    {9, 6, 3},    {10, 1, 4},   {15, 1, 4},   {16, 2, 5},   {19, 2, 5},   {20, 1, 4},   {25, 1, 4},
    {26, 7, 7},   {29, 7, 7},   {30, 1, 10},  {31, 3, 11},  {32, 7, 6},   {33, 7, 6},   {34, 4, 12},
    {35, 3, 11},  {36, 4, 13},  {37, 8, 8},   {38, 8, 8},   {39, 8, 9},   {40, 8, 9},   {41, 5, -1},
    {42, 3, 14},  {43, 3, 14},  {44, 3, 15},  {45, 5, -1},  {46, 4, 16},  {47, 9, 17},  {48, 9, 18},
    {49, 7, 20},  {50, 8, 19},  {51, 5, -1},  {52, 8, 8},   {53, 3, 11},  {54, 4, 13},  {55, 10, 21},
    {56, 5, -1},  {57, 4, 16},  {58, 8, 8},   {59, 8, 8},   {60, 3, 11},  {61, 4, 13},  {75, 3, 11},
    {76, 8, 9},   {77, 2, 5},   {82, 6, 3},   {83, 6, 3},   {84, 6, 2},   {88, 5, -1},  {102, 5, -1},
};

TEST(Classification, GroupAndFamilyOfEachShapeRange)
{
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(steeljp::SectionGroup(c.shape), c.group);
        EXPECT_EQ(steeljp::MapShapeToFamily(c.shape), c.family);
    }
}

TEST(Classification, UnsupportedShapesAreExactlyTheThreeRanges)
{
    for (SHORT shape : {62, 70, 74, 78, 80, 81, 85, 86, 87}) EXPECT_TRUE(steeljp::IsUnsupportedShape(shape)) << shape;
    for (SHORT shape : {0, 41, 45, 51, 56, 61, 75, 76, 77, 82, 83, 84, 88})
        EXPECT_FALSE(steeljp::IsUnsupportedShape(shape)) << shape;
}

struct SignCase {
    double x;
    char c;
    SHORT match;
};

constexpr SignCase kSigns[] = {
    {0.0, 0, 1},        {0.99e-4, 0, 1},    {-0.99e-4, 0, 1},   {1e-4, 0, 1},     {-1e-4, 0, 1},
    {1.01e-4, 0, 0},    {-1.01e-4, 0, 0},
    {1.01e-4, '+', 1},  {1e-4, '+', 0},     {-1.01e-4, '+', 0}, {-1.01e-4, '-', 1}, {-1e-4, '-', 0},
    {1.01e-4, 'x', 1},  {-1.01e-4, 'x', 1}, {1e-4, 'x', 0},     {5.0, 'y', 0},
};

TEST(Classification, MatchSignCountsTheTolerance00001AsZero)
{
    for (const SignCase& c : kSigns) {
        SCOPED_TRACE(testing::Message() << c.x << " '" << c.c << "'");
        EXPECT_EQ(codefw::MatchSign(c.x, c.c, steeljp::kForcePatterns.tolerance), c.match);
    }
}

struct PatternCase {
    double My, Mz, N;
    SHORT state;
};

constexpr PatternCase kPatterns[] = {
    {0, 0, -10, 0},  {0.5, 0, 0.00005, 1}, {0, 3, 0, 2},  {1, 3, 0, 3},  {0, 0, 10, 4},  {1, 0, -10, 5},
    {0, -3, 10, 6},  {1, 3, 10, 7},        {0, 0, 0, 8},  {0.5, 0, 1e-4, 1},  // N exactly at the tolerance is zero
    {0.5, 0, -1e-4, 1}, {1e-4, 0, 10, 4},  {0, -1e-4, -10, 0},
};

TEST(Classification, StressStateIsTheFirstMatchingPatternRow)
{
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(testing::Message() << c.My << ", " << c.Mz << ", " << c.N);
        EXPECT_EQ(codefw::MatchForcePattern(steeljp::kForcePatterns, c.My, c.Mz, c.N), c.state);
    }
}

TEST(Classification, CheckRecordsTheStressState)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Values({{0, 0.00005}, {2, 0.5}});
    steeljp::CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_EQ(calc.Result().stressState, 1);
    EXPECT_EQ(calc.Result().shape, 10);
    EXPECT_EQ(calc.Result().family, 4);
}

// An unsupported shape leaves the reset record with status -2.
TEST(Classification, UnsupportedShapeGivesMinus2AndTheResetRecord)
{
    for (SHORT shape : {62, 70, 80, 86}) {
        SCOPED_TRACE(shape);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.shape = shape;
        a.Values({{0, 200e3}, {2, 40e3}});
        steeljp::CODE_Calc calc(a);
        EXPECT_EQ(calc.CheckMember(), -2);
        EXPECT_EQ(calc.NotCheckableReason(), steeljp::NotCheckable::UnsupportedShape);
        steeljp::CODE_Result expected;
        expected.status = -2;
        expected.notCheckable = static_cast<LONG>(steeljp::NotCheckable::UnsupportedShape);
        auto want = steeljp::testing::NewStream();
        auto got = steeljp::testing::NewStream();
        steeljp::WriteResultsRecord(expected, want.Get());
        steeljp::WriteResultsRecord(calc.Result(), got.Get());
        EXPECT_EQ(steeljp::testing::ChannelsOf(got.Get()), steeljp::testing::ChannelsOf(want.Get()));
    }
}

// Shapes without a family run the checks with the family branches skipped.
TEST(Classification, ShapeWithoutFamilyIsChecked)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.shape = 41;
    a.Value(0, -100e3);
    steeljp::CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.Result().family, -1);
    // 100e3 / 8.337e-3 = 11.9947 N/mm², / 156.667 = 0.0765620
    EXPECT_NEAR(calc.Result().governingRatio, 0.0765620, 1e-6);
}

}  // namespace
