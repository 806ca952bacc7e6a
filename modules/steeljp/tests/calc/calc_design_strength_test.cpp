// Design strength F by yield strength and plate thickness, and the basic allowable stresses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/design_strength.h"
#include "modules/steeljp/calc/testing/expect_near.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"

namespace {

using steeljp::testing::FakeCheckAccessors;
using steeljp::testing::Near;

struct StrengthCase {
    double Fy;        // N/mm²
    double t;         // m
    double expected;  // F, N/mm²
};

// (Fy - deduction) when t is above the band's thickness, else Fy.
constexpr StrengthCase kStrengths[] = {
    {235, 0.016, 235},      {235, 0.017, 215},   {200, 0.02, 180},    {236, 0.017, 216},
    {275, 0.016, 275},      {275, 0.02, 255},    {276, 0.02, 246},    {325, 0.05, 295},
    {326, 0.05, 306},       {326, 0.015, 326},   {355, 0.08, 325},    {355, 0.03, 335},
    {355, 0.075, 335},      {355, 0.0750001, 325}, {356, 0.08, 336},  {440, 0.017, 420},
    {440, 0.016, 440},
};

TEST(DesignStrength, ThicknessBandsOfTheYieldStrength)
{
    for (const StrengthCase& c : kStrengths) {
        SCOPED_TRACE(testing::Message() << c.Fy << " N/mm², t = " << c.t);
        EXPECT_TRUE(Near(c.Fy * steeljp::ThicknessFactor(c.Fy, c.t), c.expected, 1e-12));
    }
}

TEST(DesignStrength, LargestPlateOfTheSectionSetsTheBand)
{
    // Only t12 (section value 12) is above 16 mm.
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Section(12, 0.02);
    a.Value(0, 10e3);
    steeljp::CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_EQ(calc.Result().tMax, 0.02);
    EXPECT_TRUE(Near(calc.Result().F, 215e6));
}

TEST(DesignStrength, Shape55TakesItsPlatesS28ToS31)
{
    steeljp::SectionValues sec;
    sec.tw = 0.05;  // not a plate of shape 55
    sec.s = {0.01, 0.012, 0.018, 0.009, 0.5, 0.5, 0.5, 0.5};
    EXPECT_EQ(steeljp::LargestPlateThickness(55, sec), 0.018);
    EXPECT_EQ(steeljp::LargestPlateThickness(10, sec), 0.05);
}

// Configuration int 0 raises F by 1.5: ft = 352.5/1.5 = 235 N/mm², fs = 235/sqrt(3)
// = 135.677 N/mm², Lambda = 119.789 / sqrt(1.5) = 97.8074.
TEST(DesignStrength, ShortTermRaisesFAndWithItLambda)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Value(0, 10e3);
    a.configInts[0] = 1;
    steeljp::CODE_Calc calc(a);
    calc.CheckMember();
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_TRUE(Near(r.F, 352.5e6, 1e-12));
    EXPECT_TRUE(Near(r.ft, 235e6, 1e-12));
    EXPECT_TRUE(Near(r.fs, 135.677e6));
    EXPECT_TRUE(Near(r.LambdaCrit, 97.8074));
    EXPECT_EQ(r.E, 2.05e11);
    EXPECT_EQ(r.G, 7.9e10);
}

TEST(DesignStrength, BasicAllowableStressesStartEveryAllowable)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Value(3, 5e3);  // Mz only: no member check changes them
    steeljp::CODE_Calc calc(a);
    calc.CheckMember();
    const steeljp::CODE_Result& r = calc.Result();
    // ft = 235 / 1.5 = 156.667, fs = 156.667 / sqrt(3) = 90.4515 N/mm²
    EXPECT_TRUE(Near(r.ft, 156.667e6));
    EXPECT_TRUE(Near(r.fs, 90.4515e6));
    EXPECT_EQ(r.fbY, r.ft);
    EXPECT_EQ(r.fbZ, r.ft);
    EXPECT_EQ(r.fcY, r.ft);
    EXPECT_EQ(r.fcZ, r.ft);
    EXPECT_EQ(r.fc, r.ft);
}

// A failed material read (0), a negative or a NaN yield strength: not checkable, never a pass.
TEST(DesignStrength, UnusableYieldStrengthIsNotCheckable)
{
    for (double yield :
         {0.0, -235e6, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(yield);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.Material(3, yield);
        a.Values({{0, 200e3}, {2, 40e3}});
        steeljp::CODE_Calc calc(a);
        EXPECT_EQ(calc.CheckMember(), -2);
        EXPECT_EQ(calc.Result().status, -2);
        EXPECT_EQ(calc.NotCheckableReason(), steeljp::NotCheckable::DesignStrength);
        EXPECT_EQ(calc.Result().F, 0.0);
        EXPECT_EQ(calc.GoverningRatio(), 0.0);
    }
}

}  // namespace
