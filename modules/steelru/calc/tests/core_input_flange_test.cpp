// The compressed flange for lateral-torsional buckling and its buckling length.
#include <gtest/gtest.h>

#include "modules/steelru/calc/input_flange.h"

namespace {

using steelru::CODE_Result;
using steelru::FlangeOutcome;
using steelru::PointInput;

// Corner stresses from the bending stresses: c1 = s6 + s7, c2 = s6 + s9 (upper flange),
// c3 = s8 + s9, c4 = s8 + s7 (lower flange).
CODE_Result Bent(double upper, double lower)
{
    CODE_Result r;
    r.StressState = 1;
    r.Stresses[6] = upper;
    r.Stresses[8] = lower;
    return r;
}

PointInput Member(SHORT upperType, SHORT lowerType)
{
    PointInput in;
    in.memberLength = 6.0;
    in.definition.LaterBuck = 1;
    in.definition.UppFlange = upperType;
    in.definition.LowFlange = lowerType;
    in.definition.UppFlangeCoef = 0.5;
    in.definition.LowFlangeCoef = 0.75;
    in.flangeLengthUpper = 2.0;
    in.flangeFactorUpper = 0.7;
    in.flangeLengthLower = 3.0;
    in.flangeFactorLower = 0.5;
    return in;
}

TEST(CoreInputFlange, CompressedFlangeAndItsLengthByRestraintType)
{
    struct Case {
        SHORT upperType, lowerType;
        double upper, lower;
        SHORT flange;
        double length;
        long flags;
    };
    const Case cases[] = {
        {0, 0, 1e8, -1e8, 1, 6.0, 0},
        {1, 0, 1e8, -1e8, 1, 3.0, 0},    // 6 times the user's 0.5
        {3, 0, 1e8, -1e8, 1, 1.4, 0},    // the host's 2.0 times 0.7
        {0, 1, -1e8, 1e8, 2, 4.5, 0},    // 6 times 0.75
        {0, 3, -1e8, 1e8, 2, 1.5, 0},
        {2, 0, 1e8, 5e7, 2, 6.0, 0},     // a held upper flange falls to the compressed lower one
        {2, 0, 1e8, -1e8, 0, 0.0, 0x2},  // neither qualifies: no lateral-buckling check
        {0, 2, -1e8, 1e8, 0, 0.0, 0x2},
        {0, 0, 1e8, 1e8, 2, 6.0, 0},     // equal maxima: the upper is not the larger
        {0, 0, -1e8, -1e8, 0, 0.0, 0x2}, // all in tension
    };
    for (const Case& c : cases) {
        CODE_Result r = Bent(c.upper, c.lower);
        EXPECT_EQ(steelru::LateralBucklingFlange(Member(c.upperType, c.lowerType), r), FlangeOutcome::kDone);
        EXPECT_EQ(r.CompressedFlange, c.flange) << c.upperType << " " << c.lowerType << " " << c.upper;
        EXPECT_DOUBLE_EQ(r.LoadedFlangeValue, c.length) << c.upperType << " " << c.lowerType << " " << c.upper;
        EXPECT_EQ(r.Flags, c.flags);
    }
}

TEST(CoreInputFlange, TensionStateUsesItsOwnAxialStress)
{
    // Pure tension: sigma0 = Stresses[5] = -1e7 and no bending: no flange is compressed.
    CODE_Result r;
    r.StressState = 0;
    r.Stresses[5] = -1e7;
    r.Stresses[4] = 5e7;  // not this state's
    EXPECT_EQ(steelru::LateralBucklingFlange(Member(0, 0), r), FlangeOutcome::kDone);
    EXPECT_EQ(r.Flags, 0x2);
}

TEST(CoreInputFlange, SwitchedOffOrUnknownTypes)
{
    PointInput off = Member(0, 0);
    off.definition.LaterBuck = 0;
    CODE_Result r = Bent(1e8, -1e8);
    EXPECT_EQ(steelru::LateralBucklingFlange(off, r), FlangeOutcome::kDone);
    EXPECT_EQ(r.CompressedFlange, 0);
    CODE_Result unknown = Bent(1e8, -1e8);
    EXPECT_EQ(steelru::LateralBucklingFlange(Member(4, 0), unknown), FlangeOutcome::kStoredCode);
    EXPECT_EQ(unknown.CompressedFlange, 0);
    EXPECT_EQ(steelru::LateralBucklingFlange(Member(0, -1), unknown), FlangeOutcome::kStoredCode);
}

}  // namespace
