// Chart path: end stiffness ratios from the six items the user entered, and the chart chosen by
// the frame and the buckling type. Expected factors are read off the charts by hand.
#include <gtest/gtest.h>

#include <string>

#include "common/codefw/adjoin/adjoin_service.h"
#include "common/codefw/testing/adjoin_type_cases.h"

namespace {

using adjointest::kTableFrom4;
using adjointest::kTableFrom5;
using adjointest::SetFrame;
using codefw::ADJOIN_Service;

constexpr double kTight = 1e-9;

// One table of cases by the role of the type, on types numbered from 5 and on the same one
// lower: a type decides the chart only through the module's table.
class AdjoinChartPathTypes : public ::testing::TestWithParam<const codefw::AdjoiningTypes*> {};

TEST_P(AdjoinChartPathTypes, ChartByFrameAndType)
{
    adjointest::ExpectFactorsByFarEnd(*GetParam());
}

INSTANTIATE_TEST_SUITE_P(Numbering, AdjoinChartPathTypes, ::testing::Values(&kTableFrom5, &kTableFrom4),
                         [](const auto& info) { return info.index == 0 ? std::string("From5") : std::string("OneLower"); });

// The same type number means another far end in the two tables: 5 pins it in one and fixes it
// in the other (braced: 0.9149931 and 0.657000001, see the cases); 9 is no type one lower and
// reads its far end from the items (0.806).
TEST(AdjoinChartPath, SameNumberFollowsItsTable)
{
    const struct {
        const codefw::AdjoiningTypes* table;
        SHORT type;
        double expected;
    } cases[] = {{&kTableFrom5, 5, 0.9149931}, {&kTableFrom4, 5, 0.657000001},
                 {&kTableFrom5, 4, 0.806}, {&kTableFrom4, 4, 0.9149931}, {&kTableFrom4, 9, 0.806}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ADJOIN_Service s(*c.table);
        SetFrame(s, c.type, 0);
        EXPECT_NEAR(s.ChartBucklingFactor(), c.expected, kTight);
    }
}

// The second axis takes stiffnessZ: with none, kc = 0, rA = 275 / 200 = 1.375 and the second
// end has a beam and no column: rB = 100 / 0, read as fixed.
// ChartBraced(1000, 1.375): 0.63 + 1.05e-9 + 0.625·0.03 = 0.6487500011.
TEST(AdjoinChartPath, SecondAxisTakesItsOwnStiffness)
{
    ADJOIN_Service s(kTableFrom5);
    SetFrame(s, 9, 0);
    s.input.axis = 1;
    EXPECT_NEAR(s.ChartBucklingFactor(), 0.6487500011, kTight);
    // Swapping the stiffnesses gives the first axis's factor back.
    s.stiffnessZ = 20000.0;
    s.stiffnessY = 0.0;
    EXPECT_NEAR(s.ChartBucklingFactor(), 0.806, kTight);
}

// A length or second moment counts only above 1e-7. Without beam 1: rA = 200 / 250 = 0.8;
// ChartBraced(2, 0.8): rows 0.5 and 1 at column 2: 0.84, 0.81; 0.81 + 0.2·0.03/0.5 = 0.822.
TEST(AdjoinChartPath, ItemAtTheStiffnessToleranceCountsForNothing)
{
    struct ToleranceCase {
        double length;
        double inertia;
        double expected;
    };
    const ToleranceCase cases[] = {
        {1e-7, 15000.0, 0.822},
        {600.0, 1e-7, 0.822},
        {0.0, 15000.0, 0.822},
        {-600.0, 15000.0, 0.822},
        {2e-7, 1e-7, 0.822},
        // Just above the tolerance both count: 2e-7 / 2e-7 · 3 = 3, rA = 203 / 250 = 0.812;
        // 0.81 + 0.188·0.03/0.5 = 0.82128.
        {2e-7, 2e-7, 0.82128},
        // A short beam counts heavily: 15000 / 2e-7 · 3 puts rA beyond 1000:
        // ChartBraced(2, 999.999): rows 10 and 1000 at column 2: 0.68, 0.63;
        // 0.63 + 0.001·0.05/990 = 0.6300000505.
        {2e-7, 15000.0, 0.6300000505},
    };
    for (const ToleranceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << " / " << c.inertia);
        ADJOIN_Service s(kTableFrom5);
        SetFrame(s, 9, 0);
        s.block.itemValue1[1] = c.length;
        s.block.itemValue2[1] = c.inertia;
        EXPECT_NEAR(s.ChartBucklingFactor(), c.expected, kTight);
    }
}

// The member's own length at the tolerance: kc = 0, rA = 275 / 200 = 1.375, rB = 100 / 0 ->
// fixed: as SecondAxisTakesItsOwnStiffness.
TEST(AdjoinChartPath, MemberLengthAtTheToleranceGivesNoOwnStiffness)
{
    ADJOIN_Service s(kTableFrom5);
    SetFrame(s, 9, 0);
    s.memberLength = 1e-7;
    EXPECT_NEAR(s.ChartBucklingFactor(), 0.6487500011, kTight);
}

// Far-end codes other than 1, 2 and 3 weigh a beam by 1.0: beam 0 gives 50, rA = 125 / 250 =
// 0.5; ChartBraced(2, 0.5) = row 0.5 at column 2 = 0.84.
TEST(AdjoinChartPath, OtherFarEndCodesWeighOne)
{
    for (SHORT code : {SHORT{0}, SHORT{4}, SHORT{-1}, SHORT{1000}}) {
        SCOPED_TRACE(code);
        ADJOIN_Service s(kTableFrom5);
        SetFrame(s, 9, 0);
        s.block.itemKindB[0] = code;
        EXPECT_NEAR(s.ChartBucklingFactor(), 0.84, 1e-12);
    }
}

// Column items weigh 4 whatever their far-end code: item 2 with code 1 still gives 200.
TEST(AdjoinChartPath, ColumnItemsIgnoreTheirFarEndCode)
{
    ADJOIN_Service s(kTableFrom5);
    SetFrame(s, 9, 0);
    s.block.itemKindB[2] = 1;
    EXPECT_NEAR(s.ChartBucklingFactor(), 0.806, kTight);
}

// Nothing entered and no member values: both ratios 0 / 0, read as pinned ends; the braced
// chart at (0.0001, 0.0001) gives 0.999984, see the chart tests.
TEST(AdjoinChartPath, NothingEnteredReadsAsPinnedEnds)
{
    ADJOIN_Service s(kTableFrom5);
    s.input.bucklingType = 9;
    EXPECT_NEAR(s.ChartBucklingFactor(), 0.999984, kTight);
    s.input.sway = 1;
    // rows 0 and 0.2 at 0.0001: 3.60 + 0 and 3.20 + 0.9999·0.40 = 3.59996;
    // 3.59996 + 0.1999·0.00004/0.2 = 3.59999998.
    EXPECT_NEAR(s.ChartBucklingFactor(), 3.59999998, kTight);
}

}  // namespace
