// Data that cannot be checked gives status -2 and the reset record, never a pass; zero demand
// gives 0, never NaN; the status follows the governing ratio against the limit ratio.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/point_selection.h"
#include "modules/steeljp/calc/result_items.h"
#include "modules/steeljp/calc/result_stream.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"
#include "modules/steeljp/calc/testing/stream_channels.h"

namespace {

using steeljp::CODE_Calc;
using steeljp::NotCheckable;
using steeljp::testing::FakeCheckAccessors;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One defect and the reason it must produce. The change is applied on top of an H400 member
// carrying value 0 = 200e3 and value 2 = 40e3, so a wrong reason points at the row and not at the
// loads.
struct Case {
    const char* what;
    void (*change)(FakeCheckAccessors&);
    NotCheckable reason;
};

void NoArea(FakeCheckAccessors& a) { a.Section(23, 0.0); }
// Above 0, yet expected to give the same reason as 0: a plain comparison with 0 in the calculation
// would let this area through to a division.
void TinyArea(FakeCheckAccessors& a) { a.Section(23, 1e-12); }
void NegativeArea(FakeCheckAccessors& a) { a.Section(23, -8.337e-3); }
void NoIy(FakeCheckAccessors& a) { a.Section(21, 0.0); }
void NoEz1(FakeCheckAccessors& a) { a.Section(18, 0.0); }
void NegativeEz2(FakeCheckAccessors& a) { a.Section(19, -0.2); }
// The common loads hold no moment about z, and a missing Iz does not stop a check without one. The
// moment of 1e3 has to come with the defect, or the row would not reach BendingZ.
void NoIzWithMz(FakeCheckAccessors& a)
{
    a.Section(22, 0.0);
    a.Value(3, 1e3);
}
void NoEy2WithMz(FakeCheckAccessors& a)
{
    a.Section(17, 0.0);
    a.Value(3, 1e3);
}
void NaNForce(FakeCheckAccessors& a) { a.Value(0, kNaN); }
void NaNMoment(FakeCheckAccessors& a) { a.Value(2, kNaN); }
// Infinity instead of NaN: a check that looks for NaN alone would miss it, so both must end in
// NonFinite.
void InfiniteRadius(FakeCheckAccessors& a) { a.Section(15, kInf); }
// The limit ratio comes from the case values, not from the member. A comparison with NaN is false,
// so an unguarded limit would settle the verdict by the way the comparison is written.
void NaNLimitRatio(FakeCheckAccessors& a) { a.caseReal2 = kNaN; }
void NaNSystemLength(FakeCheckAccessors& a) { a.Value(56, kNaN); }
void NoDefinition(FakeCheckAccessors& a) { a.hasDefinition = false; }
void NoYieldStrength(FakeCheckAccessors& a) { a.Material(3, 0.0); }

const Case kCases[] = {
    {"area 0", NoArea, NotCheckable::Area},
    {"area 1e-12", TinyArea, NotCheckable::Area},
    {"area negative", NegativeArea, NotCheckable::Area},
    {"Iy 0 with My", NoIy, NotCheckable::BendingY},
    {"ez1 0 with My", NoEz1, NotCheckable::BendingY},
    {"ez2 negative with My", NegativeEz2, NotCheckable::BendingY},
    {"Iz 0 with Mz", NoIzWithMz, NotCheckable::BendingZ},
    {"ey2 0 with Mz", NoEy2WithMz, NotCheckable::BendingZ},
    {"NaN force", NaNForce, NotCheckable::NonFinite},
    {"NaN moment", NaNMoment, NotCheckable::NonFinite},
    {"infinite section value", InfiniteRadius, NotCheckable::NonFinite},
    {"NaN limit ratio", NaNLimitRatio, NotCheckable::NonFinite},
    {"NaN system length", NaNSystemLength, NotCheckable::NonFinite},
    {"no member definition", NoDefinition, NotCheckable::NoDefinition},
    {"no yield strength", NoYieldStrength, NotCheckable::DesignStrength},
};

TEST(NotCheckable, GivesMinus2WithTheResetRecord)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.Values({{0, 200e3}, {2, 40e3}});
        // The change comes after the sample and the loads because it overwrites them: NaNForce
        // replaces the 200e3 just set at index 0. Called earlier, its NaN would be lost.
        c.change(a);
        CODE_Calc calc(a);
        EXPECT_EQ(calc.CheckMember(), -2);
        EXPECT_EQ(calc.NotCheckableReason(), c.reason);
        EXPECT_EQ(calc.GoverningRatio(), 0.0);
        EXPECT_EQ(calc.MessageFlags(), 0);
        // A default record with nothing but the status set. Intermediate values left behind by a
        // check that stopped halfway would show up as a difference between the two streams.
        steeljp::CODE_Result expected;
        expected.status = -2;
        auto want = steeljp::testing::NewStream();
        auto got = steeljp::testing::NewStream();
        steeljp::WriteResultsRecord(expected, want.Get());
        steeljp::WriteResultsRecord(calc.Result(), got.Get());
        EXPECT_EQ(steeljp::testing::ChannelsOf(got.Get()), steeljp::testing::ChannelsOf(want.Get()));
    }
}

// Missing properties of an axis without bending do not stop the check.
TEST(NotCheckable, AnAxisWithoutBendingNeedsNoSecondMoment)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    // Iz goes to 0 here, with ey1 and ey2 below it. The loads bend about y alone, so the z values
    // are not needed and the check must run through.
    a.SectionWithFlag(22, 0, 0.0);
    a.Sections({{16, 0.0}, {17, 0.0}});
    a.Values({{0, 200e3}, {2, 40e3}});
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    // With the second moment and the edge distance both 0, a plain quotient would be 0/0 = NaN;
    // the record must hold 0.
    EXPECT_EQ(calc.Result().Wz1, 0.0);
    EXPECT_TRUE(steeljp::PlainDoublesFinite(calc.Result()));
}

// A point without forces passes with the ratio 0 exactly, on an intact section or one without
// any bending properties.
TEST(NotCheckable, ZeroDemandGivesZeroNotNaN)
{
    for (bool withoutBending : {false, true}) {
        SCOPED_TRACE(withoutBending);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        // Clears indices 16 to 22, the edge distances and second moments among them, but leaves
        // the area at 23, which a check needs even without forces.
        if (withoutBending) a.Sections({{16, 0.0}, {17, 0.0}, {18, 0.0}, {19, 0.0}, {21, 0.0}, {22, 0.0}, {20, 0.0}});
        CODE_Calc calc(a);
        EXPECT_EQ(calc.CheckMember(), 1);
        EXPECT_EQ(calc.GoverningRatio(), 0.0);
        EXPECT_TRUE(steeljp::PlainDoublesFinite(calc.Result()));
    }
}

// The reason of one point does not stay with the next.
TEST(NotCheckable, TheNextPointStartsAfresh)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Value(0, kNaN);
    // The calculation is built once and the accessors change under it afterwards, so CheckMember
    // has to read its input anew on each call.
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -2);
    a.Value(0, 200e3);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.NotCheckableReason(), NotCheckable::None);
    EXPECT_EQ(calc.Result().status, 1);
}

// Not checkable outranks the limit slenderness.
TEST(NotCheckable, OutranksTheLimitSlenderness)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.caseInt1 = 1;
    a.caseReal1 = 10.0;
    a.Values({{0, 200e3}, {4, 10e3}});
    a.shape = 0;
    a.Section(24, 0.0);  // shear without a shear area
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -2);
}

// Tension on 2^-7 m² with N = -781250 N: 1e8 N/mm² exactly; F = 240 N/mm², ft = 160 N/mm²:
// ratio 0.625 exactly.
TEST(Status, GoverningRatioEqualToTheLimitPasses)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    // In N/m², so F = 240 N/mm² and ft = 240 / 1.5 = 160 N/mm². The stress is 781250 / 0.0078125 =
    // 1e8 N/m² = 100 N/mm², and 100 / 160 = 0.625. An area that is a power of two divides without
    // rounding, which lets the ratio be compared exactly.
    a.Material(3, 240e6);
    a.Section(23, 0.0078125);
    a.Value(0, -781250.0);
    a.caseReal2 = 0.625;
    CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.GoverningRatio(), 0.625);
    // The largest double below 0.625. The ratio is now one step above the limit and must fail, so
    // the comparison carries no tolerance: equal passes, the next step up does not.
    a.caseReal2 = std::nextafter(0.625, 0.0);
    EXPECT_EQ(calc.CheckMember(), 0);
    EXPECT_EQ(calc.Result().status, 0);
    EXPECT_EQ(calc.Result().limitRatio, std::nextafter(0.625, 0.0));
}

TEST(Status, SelectionIsKeptAcrossChecksAndWritten)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    CODE_Calc calc(a);
    // Selected before the check on purpose: CheckMember fills the record afresh and must not drop
    // the selection made earlier.
    calc.SelectPoint(3, 1, 4, 2);
    calc.CheckMember();
    auto stream = steeljp::testing::NewStream();
    ASSERT_EQ(calc.WriteResults(stream.Get()), 1);
    steeljp::CODE_Result read;
    ASSERT_EQ(steeljp::ReadResultsRecord(stream.Get(), read), 1);
    // The selection travels in the text field of the record, so the four numbers must survive both
    // the writing and the parsing of that text.
    EXPECT_EQ(steeljp::LoadPointSelection(read.text), (steeljp::PointSelection{3, 1, 4, 2}));
}

}  // namespace
