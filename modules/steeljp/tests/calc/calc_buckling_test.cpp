// Flexural buckling: slenderness, allowable compressive stress, the axis switches and the
// limit slenderness.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steeljp/calc/buckling.h"
#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/testing/expect_near.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"

namespace {

using steeljp::AllowableCompressiveStress;
using steeljp::testing::FakeCheckAccessors;
using steeljp::testing::Near;

constexpr double kF = 235e6;
constexpr double kLambda = 119.789;

// lambda = Lambda: fc = (1 - 0.4) F / (1.5 + 2/3) = 0.276923 F; just above: 0.277 F.
TEST(Buckling, AllowableStressAroundTheCriticalSlenderness)
{
    EXPECT_TRUE(Near(AllowableCompressiveStress(kF, kLambda, kLambda).fc, 0.276923 * kF));
    EXPECT_TRUE(Near(AllowableCompressiveStress(kF, kLambda, kLambda).nu, 2.16667));
    EXPECT_TRUE(Near(AllowableCompressiveStress(kF, kLambda * (1 + 1e-9), kLambda).fc, 0.277 * kF));
    EXPECT_TRUE(Near(AllowableCompressiveStress(kF, 0.0, kLambda).fc, kF / 1.5, 1e-12));
    // lambda = 2 Lambda: 0.277 F / 4
    EXPECT_TRUE(Near(AllowableCompressiveStress(kF, 2 * kLambda, kLambda).fc, 0.06925 * kF));
}

// Without compression fc is ft and neither axis is worked, but the slenderness is kept.
TEST(Buckling, WithoutCompressionFcIsFtAndSlendernessIsStillComputed)
{
    for (double N : {0.0, -50e3}) {
        SCOPED_TRACE(N);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.Value(0, N);
        steeljp::CODE_Calc calc(a);
        calc.CheckMember();
        const steeljp::CODE_Result& r = calc.Result();
        EXPECT_EQ(r.fc, r.ft);
        EXPECT_EQ(r.fcY, r.ft);
        EXPECT_EQ(r.fcZ, r.ft);
        EXPECT_EQ(r.lkY, 0.0);
        EXPECT_TRUE(Near(r.lamY, 35.7373));
        EXPECT_TRUE(Near(r.lamZ, 131.335));
        EXPECT_EQ(r.reportLamY, r.lamY);
        EXPECT_EQ(r.reportLamZ, r.lamZ);
    }
}

// Each axis has its own system length, factor and second moment:
// lamY = 1.5 · 8 / 0.167892 = 71.4747, lamZ = 0.5 · 3 / 0.0456846 = 32.8338.
TEST(Buckling, EachAxisTakesItsOwnLengthFactorAndSecondMoment)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Values({{0, 100e3}, {56, 8.0}, {57, 3.0}, {60, 1.5}, {61, 0.5}});
    steeljp::CODE_Calc calc(a);
    calc.CheckMember();
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_TRUE(Near(r.lamY, 71.4747));
    EXPECT_TRUE(Near(r.lamZ, 32.8338));
    EXPECT_TRUE(Near(r.lkY, 12.0));
    EXPECT_TRUE(Near(r.lkZ, 1.5));
    // y governs now: (71.4747 / 119.789)² = 0.356010, nu = 1.73734,
    // fcY = (1 - 0.142404) 235 / 1.73734 = 116.002 N/mm²
    EXPECT_TRUE(Near(r.fcY, 116.002e6));
    EXPECT_EQ(r.fc, r.fcY);
}

struct SwitchCase {
    const char* what;
    SHORT buckTypeY;
    double factorY;
    double IyFlag1;
    SHORT expectedBuckY;
};

// A factor just below 1e-6 other than 0 is made up: not checkable (calc_not_checkable_test.cpp).
constexpr SwitchCase kSwitches[] = {
    {"checked", 7, 1.0, 2.35e-4, 1},
    {"buckling type 11", 11, 1.0, 2.35e-4, 0},
    {"factor 0", 7, 0.0, 2.35e-4, 0},
};

TEST(Buckling, AxisSwitch)
{
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.what);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.def.buckTypeY = c.buckTypeY;
        a.Values({{0, 100e3}, {60, c.factorY}});
        a.SectionWithFlag(21, 1, c.IyFlag1);
        steeljp::CODE_Calc calc(a);
        calc.CheckMember();
        const steeljp::CODE_Result& r = calc.Result();
        EXPECT_EQ(r.buckY, c.expectedBuckY);
        EXPECT_EQ(r.buckZ, 1);
        if (c.expectedBuckY == 0) {
            EXPECT_EQ(r.fcY, r.ft);
        }
        EXPECT_EQ(r.flags & 0x1, 0);
    }
}

// Without a second moment an axis is not checked in tension; in compression the point is not
// checkable (calc_not_checkable_test.cpp), never checked without that axis.
TEST(Buckling, NoSecondMomentSwitchesAnAxisOffOnlyWithoutCompression)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Value(0, -100e3);
    a.SectionWithFlag(21, 1, 0.0);
    steeljp::CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.Result().buckY, 0);
    EXPECT_EQ(calc.Result().buckZ, 1);
    a.Value(0, 100e3);
    EXPECT_EQ(calc.CheckMember(), -2);
    EXPECT_EQ(calc.NotCheckableReason(), steeljp::NotCheckable::BucklingRadius);
}

// Both axes off: no flexural buckling, fc = ft and no member ratio in compression.
TEST(Buckling, NeitherAxisChecked)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.def.buckTypeY = 11;
    a.def.buckTypeZ = 11;
    a.Value(0, 100e3);
    steeljp::CODE_Calc calc(a);
    calc.CheckMember();
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_EQ(r.fc, r.ft);
    EXPECT_EQ(r.ufbN, 0.0);
    EXPECT_EQ(r.memberCase, 0);
    EXPECT_EQ(r.flags & 0x1, 0x1);
}

// A section with i = 0.05 m exactly (A = 0.01, I = 2.5e-5) over 6 m: lambda = 120.
void SetRadius50mm(FakeCheckAccessors& a)
{
    steeljp::testing::SetH400(a);
    a.Sections({{21, 2.5e-5}, {22, 2.5e-5}, {23, 0.01}});
    a.Value(0, 100e3);
    a.caseInt1 = 1;
}

TEST(Buckling, SlendernessAtTheLimitGivesMinus1)
{
    FakeCheckAccessors a;
    SetRadius50mm(a);
    a.caseReal1 = -120.0;  // its absolute value is the limit
    steeljp::CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -1);
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_LT(r.governingRatio, 1.0);
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.slenderLimitChecked, 1);
    EXPECT_EQ(r.lamYMax, 120.0);
    EXPECT_EQ(r.lamZMax, 120.0);
}

TEST(Buckling, SlendernessBelowTheLimitKeepsTheRatioStatus)
{
    FakeCheckAccessors a;
    SetRadius50mm(a);
    a.caseReal1 = 120.001;
    steeljp::CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.Result().slenderLimitChecked, 1);
}

// A limit of 0 is none: the slenderness 120 of the point above reaches a limit of 1, and nothing
// with 0; the check of a limit not given is not made, and shows no limit.
TEST(Buckling, ALimitOfZeroIsNoLimit)
{
    const struct {
        double limit;
        int status;
        SHORT checked;
        double shown;
    } cases[] = {{1.0, -1, 1, 1.0}, {-1.0, -1, 1, 1.0}, {0.0, 1, 0, 0.0}, {-0.0, 1, 0, 0.0}};
    for (const auto& c : cases) {
        FakeCheckAccessors a;
        SetRadius50mm(a);
        a.caseReal1 = c.limit;
        steeljp::CODE_Calc calc(a);
        EXPECT_EQ(calc.CheckMember(), c.status) << c.limit;
        EXPECT_EQ(calc.Result().slenderLimitChecked, c.checked) << c.limit;
        EXPECT_EQ(calc.Result().lamYMax, c.shown) << c.limit;
    }
}

TEST(Buckling, LimitSlendernessOnlyUnderCompressionAndWhenAsked)
{
    FakeCheckAccessors tension;
    SetRadius50mm(tension);
    tension.caseReal1 = 100.0;
    tension.Value(0, -100e3);
    steeljp::CODE_Calc calc(tension);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.Result().slenderLimitChecked, 0);
    EXPECT_EQ(calc.Result().lamYMax, 0.0);

    FakeCheckAccessors notAsked;
    SetRadius50mm(notAsked);
    notAsked.caseInt1 = 0;
    notAsked.caseReal1 = 100.0;
    steeljp::CODE_Calc calc2(notAsked);
    EXPECT_EQ(calc2.CheckMember(), 1);
    EXPECT_EQ(calc2.Result().slenderLimitChecked, 0);
}

TEST(Buckling, OnlyACheckedAxisMeetsTheLimit)
{
    FakeCheckAccessors a;
    SetRadius50mm(a);
    a.caseReal1 = 120.0;
    a.def.buckTypeY = 11;
    a.def.buckTypeZ = 11;
    steeljp::CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.Result().slenderLimitChecked, 0);
}

// A factor the host marks as not computed (-1) gives the slenderness as a magnitude: i = 0.05 m
// over 13.3 m is |lambda| = 266, beyond Lambda = 119.789 (fc = 0.277 F / (266 / 119.789)² =
// 13.2014 N/mm²) and beyond the limit 200, which it reaches.
TEST(Buckling, SlendernessIsAMagnitude)
{
    FakeCheckAccessors a;
    SetRadius50mm(a);
    a.Values({{57, 13.3}, {61, -1.0}});
    a.caseReal1 = 200.0;
    steeljp::CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -1);
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_EQ(r.buckZ, 1);  // the switch takes the definition's factor 1.0
    EXPECT_TRUE(Near(r.lamZ, 266.0, 1e-12));
    EXPECT_TRUE(Near(r.lkZ, 13.3, 1e-12));
    EXPECT_TRUE(Near(r.fcZ, 13.2014e6));
    EXPECT_TRUE(Near(r.nuZ, 4.78729));
    EXPECT_EQ(r.lamZMax, 200.0);
}

// Compression on a checked axis without a radius of gyration cannot be checked; without
// compression the slenderness is simply 0.
TEST(Buckling, NoRadiusOfGyration)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.SectionWithFlag(23, 1, 0.0);
    a.Value(0, 100e3);
    steeljp::CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -2);
    EXPECT_EQ(calc.NotCheckableReason(), steeljp::NotCheckable::BucklingRadius);

    a.Value(0, -100e3);
    EXPECT_EQ(calc.CheckMember(), 1);
    EXPECT_EQ(calc.Result().lamY, 0.0);

    FakeCheckAccessors negative;
    steeljp::testing::SetH400(negative);
    negative.SectionWithFlag(21, 1, -2.35e-4);
    negative.Value(0, 100e3);
    steeljp::CODE_Calc calc2(negative);
    EXPECT_EQ(calc2.CheckMember(), -2);
}

}  // namespace
