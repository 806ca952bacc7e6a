// Chart path: end stiffness ratios from the six items the user entered, and the chart chosen by
// the frame and the buckling type. Expected factors are read off the charts by hand.
#include <gtest/gtest.h>

#include "modules/steeljp/adjoin/adjoin_service.h"

namespace {

using steeljp::ADJOIN_Service;

constexpr double kTight = 1e-9;

// A column 400 long with I = 20000 about y: kc = 50.
// First end: beam 800 / 40000 with a fixed far end (4·50 = 200), beam 600 / 15000 with a
// pinned far end (3·25 = 75), column 400 / 20000 (4·50 = 200): rA = 275 / 250 = 1.1.
// Second end: beam 500 / 25000 with far-end code 3 (50 · 2 braced, 50 · 6 sway), nothing else:
// rB = 100 / 50 = 2 braced, 300 / 50 = 6 sway.
void SetFrame(ADJOIN_Service& s, SHORT type, int sway)
{
    s.memberLength = 400.0;
    s.stiffnessY = 20000.0;
    s.stiffnessZ = 0.0;
    s.input.axis = 0;
    s.input.bucklingType = type;
    s.input.sway = sway;
    auto item = [&s](int i, SHORT kindB, double length, double inertia) {
        s.block.itemKindB[i] = kindB;
        s.block.itemValue1[i] = length;
        s.block.itemValue2[i] = inertia;
    };
    item(0, 2, 800.0, 40000.0);
    item(1, 1, 600.0, 15000.0);
    item(2, 2, 400.0, 20000.0);
    item(3, 3, 500.0, 25000.0);
}

struct TypeCase {
    SHORT type;
    int sway;
    double expected;
    const char* hand;
};

TEST(AdjoinChartPath, ChartByFrameAndType)
{
    const TypeCase cases[] = {
        // Braced, type 9: ChartBraced(2, 1.1): rows 1 and 2 at column 2: 0.81, 0.77;
        // 0.77 + 0.9·0.04 = 0.806.
        {9, 0, 0.806, "braced(2, 1.1)"},
        // Braced, types 5 and 7 pin the second end: ChartBraced(0, 1.1):
        // 0.85 + 0.9999·0.07 = 0.919993, 0.81 + 0.9999·0.06 = 0.869994;
        // 0.869994 + 0.9·0.049999 = 0.9149931.
        {5, 0, 0.9149931, "braced(0, 1.1)"},
        {7, 0, 0.9149931, "braced(0, 1.1)"},
        // Braced, types 6 and 8 fix it: ChartBraced(1000, 1.1): rows 1 and 2 at column 1000:
        // 0.66 + 1.05e-9, 0.63 + 1.05e-9; + 0.9·0.03 = 0.657000001.
        {6, 0, 0.657000001, "braced(1000, 1.1)"},
        {8, 0, 0.657000001, "braced(1000, 1.1)"},
        // Sway, type 9: rB = 6: ChartSwayGeneral(6, 1.1): rows 1 and 2 at column 6: 1.76, 1.55;
        // 1.55 + 0.9·0.21 = 1.739.
        {9, 1, 1.739, "general(6, 1.1)"},
        // Sway, types 5 and 7: ChartSwayPinned(0, 1.1): rows 0.5 and 2 at 0.0001:
        // 2.999962, 2.899925; 2.899925 + 0.9·0.100037/1.5 = 2.9599472.
        {5, 1, 2.9599472, "pinned(0, 1.1)"},
        {7, 1, 2.9599472, "pinned(0, 1.1)"},
        // Sway, types 6 and 8: ChartSwayFixed(0, 1.1): rows 1 and 2 at 0.0001:
        // 1.549987, 1.379991; 1.379991 + 0.9·0.169996 = 1.5329874.
        {6, 1, 1.5329874, "fixed(0, 1.1)"},
        {8, 1, 1.5329874, "fixed(0, 1.1)"},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "type " << c.type << " sway " << c.sway << ": " << c.hand);
        ADJOIN_Service s;
        SetFrame(s, c.type, c.sway);
        EXPECT_NEAR(s.ChartBucklingFactor(), c.expected, kTight);
        EXPECT_NEAR(s.ComputeBucklingFactor(), c.expected, kTight);
    }
}

// The second axis takes stiffnessZ: with none, kc = 0, rA = 275 / 200 = 1.375 and the second
// end has a beam and no column: rB = 100 / 0, read as fixed.
// ChartBraced(1000, 1.375): 0.63 + 1.05e-9 + 0.625·0.03 = 0.6487500011.
TEST(AdjoinChartPath, SecondAxisTakesItsOwnStiffness)
{
    ADJOIN_Service s;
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
        ADJOIN_Service s;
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
    ADJOIN_Service s;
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
        ADJOIN_Service s;
        SetFrame(s, 9, 0);
        s.block.itemKindB[0] = code;
        EXPECT_NEAR(s.ChartBucklingFactor(), 0.84, 1e-12);
    }
}

// Column items weigh 4 whatever their far-end code: item 2 with code 1 still gives 200.
TEST(AdjoinChartPath, ColumnItemsIgnoreTheirFarEndCode)
{
    ADJOIN_Service s;
    SetFrame(s, 9, 0);
    s.block.itemKindB[2] = 1;
    EXPECT_NEAR(s.ChartBucklingFactor(), 0.806, kTight);
}

// Nothing entered and no member values: both ratios 0 / 0, read as pinned ends; the braced
// chart at (0.0001, 0.0001) gives 0.999984, see the chart tests.
TEST(AdjoinChartPath, NothingEnteredReadsAsPinnedEnds)
{
    ADJOIN_Service s;
    s.input.bucklingType = 9;
    EXPECT_NEAR(s.ChartBucklingFactor(), 0.999984, kTight);
    s.input.sway = 1;
    // rows 0 and 0.2 at 0.0001: 3.60 + 0 and 3.20 + 0.9999·0.40 = 3.59996;
    // 3.59996 + 0.1999·0.00004/0.2 = 3.59999998.
    EXPECT_NEAR(s.ChartBucklingFactor(), 3.59999998, kTight);
}

}  // namespace
