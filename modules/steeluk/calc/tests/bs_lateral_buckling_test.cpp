// The compressed flange, the effective length LE and the buckling resistance moment Mb of a
// rolled I beam worked by hand, with mLT from the end moments of its lateral segment; the
// sections without a lateral-torsional rule; and the made-up data that refuse the point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/codefw/not_checkable.h"
#include "modules/steeluk/calc/bs_lateral_lengths.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/bs_steps.h"
#include "modules/steeluk/calc/tests/bs_step_point.h"

namespace {

using steeluk::BsPoint;
using steeluk::testing::BsStepPoint;

constexpr double kNaNBeam = std::numeric_limits<double>::quiet_NaN();
// The beam list's user-factor and restraint-segment types.
constexpr SHORT kUserType = 15;
constexpr SHORT kInternalPointsType = 14;

// A rolled I beam (shape 20, family 4, class 1): h 453.4 mm, B 189.9, tw 8.5, T 12.7; A 85.5 cm2,
// Iy 29380 cm4, Iz 1452 cm4, J 37.1 cm4 (the host's), Sy 1471 cm3; py 275 N/mm2, E 205000 N/mm2.
// My compresses the upper flange (100 N/mm2 at the top fibre); a beam (LaterBuck 0) of 6 m whose
// upper flange has the user's factor 1.0. The upper lateral segment has the end moments 50 and
// 100 kNm, the lower one 100 and -100 kNm.
void SetUpBeam(BsStepPoint& s)
{
    auto& in = s.in;
    in.shape = 20;
    in.Sections({{2, 0.4534}, {4, 0.4072}, {5, 0.1899}, {10, 0.0085}, {11, 0.0127}, {16, 0.095}, {17, 0.095},
                 {18, 0.2267}, {19, 0.2267}, {20, 3.71e-7}, {21, 2.938e-4}, {22, 1.452e-5}, {23, 8.55e-3}});
    in.Values({{1, 150e3}, {37, 50e3}, {41, 100e3}, {45, 100e3}, {49, -100e3}});
    in.memberLength = 6.0;
    in.def.LaterBuck = 0;
    in.def.UppFlange = kUserType;
    in.def.UppFlangeCoef = 1.0;
    steeluk::CODE_Result& r = s.r;
    r.SectionFamily = 4;
    r.SectionClass = 1;
    r.ForceCase = 1;
    r.SigmaMy1 = 100e6;
    r.SigmaMy2 = -100e6;
    r.Py = 275e6;
    r.ModulusE = 2.05e11;
    r.Zy = 1296e-6;
    r.Sy = 1471e-6;
}

BsPoint RunFlangeAndLtb(BsStepPoint& s)
{
    BsPoint p = s.Point();
    steeluk::CompressedFlangeAndLength(p);
    if (!p.Refused()) steeluk::LateralTorsionalBuckling(p);
    return p;
}

class BsLateralTest : public ::testing::Test {
protected:
    BsLateralTest() { SetUpBeam(s); }
    BsStepPoint s;
};

// LE = 1.0 x 6 m. rz = (1452 / 85.5)^0.5 = 4.1210 cm, lambda = 600 / 4.1210 = 145.60;
// gamma = 1 - 1452 / 29380 = 0.95058; hs = 45.34 - 1.27 = 44.07 cm;
// u = (4 1471^2 0.95058 / (85.5^2 44.07^2))^0.25 = 0.87250; x = 0.566 44.07 (85.5 / 37.1)^0.5 = 37.867;
// v = 1 / (1 + 0.05 (145.60 / 37.867)^2)^0.25 = 0.87079; lambdaLT = u v lambda = 110.62 (betaW 1);
// lambdaL0 = 0.4 (pi^2 205000 / 275)^0.5 = 34.310; etaLT = 7 (110.62 - 34.310) / 1000 = 0.53416;
// pE = pi^2 205000 / 110.62^2 = 165.35; phiLT = (275 + 1.53416 165.35) / 2 = 264.33;
// pb = pE py / (phiLT + (phiLT^2 - pE py)^0.5) = 108.12 N/mm2 (the code's table: 108 at 110);
// Mb = 108.12 x 1471 cm3 = 159.05 kNm.
// mLT from the upper segment: beta = 50 / 100 = 0.5 > -0.3, mLT = 0.6 + 0.4 0.5 = 0.8.
TEST_F(BsLateralTest, RolledBeamBucklingResistanceMoment)
{
    BsPoint p = RunFlangeAndLtb(s);
    ASSERT_FALSE(p.Refused()) << p.reason;
    const auto& r = s.r;
    EXPECT_EQ(r.LengthLTKind, 1);
    EXPECT_DOUBLE_EQ(r.LengthLT, 6.0);
    EXPECT_DOUBLE_EQ(r.TorsionConstant, 3.71e-7);
    EXPECT_NEAR(r.LambdaBase, 145.60, 0.01);
    EXPECT_EQ(r.BetaW, 1.0);
    EXPECT_NEAR(r.BucklingParamU, 0.87250, 1e-5);
    EXPECT_NEAR(r.TorsionalIndexX, 37.867, 1e-3);
    EXPECT_NEAR(r.SlendernessFactorV, 0.87079, 1e-5);
    EXPECT_NEAR(r.LambdaLT, 110.62, 0.01);
    EXPECT_NEAR(r.LambdaL0, 34.310, 1e-3);
    EXPECT_NEAR(r.EtaLT, 0.53416, 1e-5);
    EXPECT_NEAR(r.PeLT / 1e6, 165.35, 0.01);
    EXPECT_NEAR(r.PhiLT / 1e6, 264.33, 0.01);
    EXPECT_NEAR(r.Pb / 1e6, 108.12, 0.01);
    EXPECT_NEAR(r.Mb / 1e3, 159.05, 0.01);
    EXPECT_DOUBLE_EQ(r.FactorMLT, 0.8);
    EXPECT_EQ(r.Flags, 0);
}

// LE 1.5 m: lambda = 36.399, v = 1 / (1 + 0.05 (36.399 / 37.867)^2)^0.25 = 0.98877, lambdaLT =
// 0.87250 0.98877 36.399 = 31.402 < lambdaL0 = 34.310: Mb stays py Sy = 275 x 1471 = 404.53 kNm.
TEST_F(BsLateralTest, SlendernessBelowLimitKeepsPlasticMoment)
{
    s.in.memberLength = 1.5;
    BsPoint p = RunFlangeAndLtb(s);
    ASSERT_FALSE(p.Refused());
    EXPECT_NEAR(s.r.LambdaLT, 31.402, 1e-3);
    EXPECT_NEAR(s.r.Mb / 1e3, 404.525, 1e-3);
    EXPECT_EQ(s.r.Pb, 0.0);
}

// LE by the restraint type of the compressed flange: a beam's type 1 adds 2h; type 2 is k L; the
// user's factor (by its magnitude); the host's restraint segment (values 55 x 59 for the upper
// flange, 56 x 60 for the lower).
TEST_F(BsLateralTest, EffectiveLengthByRestraintType)
{
    struct Case {
        SHORT laterBuck, type;
        double coef, expected;
    };
    // Table 13: type 1 (partial torsional restraint, normal load) 1.0 with 2h, type 2 (neither
    // flange restrained on plan) 1.0; Table 14: type 2 of a cantilever 2.4.
    const Case cases[] = {
        {0, 1, 1.0, 2.0 * 0.4534 + 1.0 * 6.0},
        {0, 2, 1.0, 1.0 * 6.0},
        {1, 2, 1.0, 2.4 * 6.0},
        {1, 33, 0.85, 0.85 * 6.0},
        {0, kUserType, 0.85, 0.85 * 6.0},
        {0, kUserType, -0.85, 0.85 * 6.0},
        {0, kInternalPointsType, 1.0, 2.5 * 0.9},
    };
    s.in.Values({{55, 2.5}, {59, 0.9}, {56, 3.0}, {60, 0.7}});
    for (const Case& c : cases) {
        s.in.def.LaterBuck = c.laterBuck;
        s.in.def.UppFlange = c.type;
        s.in.def.UppFlangeCoef = c.coef;
        BsPoint p = s.Point();
        steeluk::CompressedFlangeAndLength(p);
        EXPECT_DOUBLE_EQ(s.r.LengthLT, c.expected) << c.laterBuck << " " << c.type;
    }
    // The lower flange in compression reads its own segment.
    s.r.SigmaMy1 = -100e6;
    s.r.SigmaMy2 = 100e6;
    s.in.def.LowFlange = kInternalPointsType;
    BsPoint p = s.Point();
    steeluk::CompressedFlangeAndLength(p);
    EXPECT_EQ(s.r.LengthLTKind, 2);
    EXPECT_DOUBLE_EQ(s.r.LengthLT, 3.0 * 0.7);
}

// Equal corner stresses choose the lower flange; a held upper flange (type 4) over a lower flange
// in tension leaves no flange: flag 0x4, LengthLT 0, and Mb = py S.
TEST_F(BsLateralTest, CompressedFlangeChoice)
{
    s.r.SigmaMy1 = 0.0;
    s.r.SigmaMy2 = 0.0;
    s.r.SigmaNc = 50e6;
    BsPoint p = s.Point();
    steeluk::CompressedFlangeAndLength(p);
    EXPECT_EQ(s.r.LengthLTKind, 2);

    s.r = {};
    SetUpBeam(s);
    s.in.def.UppFlange = steeluk::kFlangeRestrained;
    const BsPoint held = RunFlangeAndLtb(s);
    ASSERT_FALSE(held.Refused());
    EXPECT_EQ(s.r.LengthLTKind, 0);
    EXPECT_EQ(s.r.LengthLT, 0.0);
    EXPECT_EQ(s.r.Flags, steeluk::kFlagNoLateralBuckling | steeluk::kFlagLtbNoCompressedFlange);
    EXPECT_NEAR(s.r.Mb / 1e3, 404.525, 1e-3);
    EXPECT_EQ(s.r.LambdaLT, 0.0);
}

// The same beam as a welded I (family 10): etaLT doubles up to 2 lambdaL0 and stays at
// 2 x 7 lambdaL0 / 1000 up to 3 lambdaL0 (lambdaL0 = 34.310, 2 lambdaL0 = 68.620, 3 lambdaL0 = 102.93).
// LE 3 m: lambda = 72.798, v = 1 / (1 + 0.05 (72.798 / 37.867)^2)^0.25 = 0.95849, lambdaLT = 0.87250
//   0.95849 72.798 = 60.880; etaLT = 2 x 7 (60.880 - 34.310) / 1000 = 0.37198; pE = 545.89,
//   phiLT = (275 + 1.37198 545.89) / 2 = 511.98, pb = 177.31 N/mm2, Mb = 260.83 kNm.
// LE 5 m: lambda = 121.33, v = 0.90161, lambdaLT = 95.444; etaLT = 2 x 7 x 34.310 / 1000 = 0.48034;
//   pE = 222.10, phiLT = 301.89, pb = 128.51 N/mm2, Mb = 189.04 kNm.
TEST_F(BsLateralTest, WeldedBeamPerryFactorRegions)
{
    struct Case {
        double L, lambdaLT, eta, pb, Mb;
    };
    const Case cases[] = {{3.0, 60.880, 0.37198, 177.31, 260.83}, {5.0, 95.444, 0.48034, 128.51, 189.04}};
    for (const Case& c : cases) {
        s.r = {};
        SetUpBeam(s);
        s.in.shape = 30;
        s.r.SectionFamily = 10;
        s.in.memberLength = c.L;
        BsPoint p = RunFlangeAndLtb(s);
        ASSERT_FALSE(p.Refused()) << c.L;
        EXPECT_NEAR(s.r.LambdaLT, c.lambdaLT, 1e-3) << c.L;
        EXPECT_NEAR(s.r.EtaLT, c.eta, 1e-5) << c.L;
        EXPECT_NEAR(s.r.Pb / 1e6, c.pb, 0.01) << c.L;
        EXPECT_NEAR(s.r.Mb / 1e3, c.Mb, 0.01) << c.L;
    }
}

// A monosymmetric I (family 18) with equal flanges is the doubly symmetric I: D = Ic yc - Io yo
// = 0 and K = 0, so psi = 0; N = 1/2 gives 4 N (1 - N) = 1 and v = 1 / (1 + 0.05 (lambda / x)^2)^0.25,
// with hs = h - T/2 - T2/2 = h - T: u = 0.87250 as for the rolled beam, lambda = 145.60.
TEST_F(BsLateralTest, MonosymmetricRuleWithEqualFlangesIsTheIRule)
{
    s.in.shape = 48;
    s.in.Sections({{7, 0.1899}, {13, 0.0127}});
    s.r.SectionFamily = 18;
    for (SHORT upper : {1, 0}) {
        s.r.SigmaMy1 = upper ? 100e6 : -100e6;
        s.r.SigmaMy2 = -s.r.SigmaMy1;
        s.in.def.LowFlange = kUserType;
        s.in.def.LowFlangeCoef = 1.0;
        BsPoint p = RunFlangeAndLtb(s);
        ASSERT_FALSE(p.Refused());
        const double q = s.r.LambdaBase / s.r.TorsionalIndexX;
        EXPECT_NEAR(s.r.BucklingParamU, 0.87250, 1e-5);
        EXPECT_NEAR(s.r.SlendernessFactorV, 1.0 / std::pow(1.0 + 0.05 * q * q, 0.25), 1e-12) << upper;
        EXPECT_NEAR(s.r.LambdaLT, 0.87250 * s.r.SlendernessFactorV * 145.60, 0.01) << upper;
    }
}

// Sections without a rule keep Mb = py S with their flags; LaterBuck 2 checks nothing.
TEST_F(BsLateralTest, SectionsWithoutLateralRule)
{
    struct Case {
        SHORT shape, family, laterBuck;
        double h, b;
        LONG flags;
    };
    const Case cases[] = {
        {31, 11, 0, 0.2, 0.2, steeluk::kFlagNoLateralBuckling | steeluk::kFlagLtbNotSusceptible},  // h / B = 1
        {36, 13, 0, 0.2, 0.2, steeluk::kFlagNoLateralBuckling | steeluk::kFlagLtbNotSusceptible},
        {1, 1, 0, 0.2, 0.2, steeluk::kFlagNoLateralBuckling | steeluk::kFlagLtbSkippedShape},
        {5, 2, 0, 0.2, 0.2, steeluk::kFlagNoLateralBuckling | steeluk::kFlagLtbNoFamilyRule},
        {20, 4, 2, 0.4534, 0.1899, 0},
    };
    for (const Case& c : cases) {
        s.r = {};
        SetUpBeam(s);
        s.in.shape = c.shape;
        s.in.Sections({{2, c.h}, {5, c.b}});
        s.r.SectionFamily = c.family;
        s.in.def.LaterBuck = c.laterBuck;
        BsPoint p = RunFlangeAndLtb(s);
        ASSERT_FALSE(p.Refused()) << c.shape;
        EXPECT_EQ(s.r.Flags, c.flags) << c.shape;
        EXPECT_NEAR(s.r.Mb / 1e3, 404.525, 1e-3) << c.shape;
        EXPECT_EQ(s.r.LambdaLT, 0.0) << c.shape;
    }
}

// Every made-up input of the lateral check refuses the point with its reason, never a Mb of py S
// standing for a check that was not made.
TEST_F(BsLateralTest, MadeUpDataRefusesThePoint)
{
    struct Case {
        const char* what;
        void (*set)(BsStepPoint&);
        LONG reason;
    };
    const Case cases[] = {
        {"user factor NaN", [](BsStepPoint& s) { s.in.def.UppFlangeCoef = kNaNBeam; }, steeluk::kReasonBucklingLength},
        {"member length 0", [](BsStepPoint& s) { s.in.memberLength = 0.0; }, steeluk::kReasonBucklingLength},
        {"segment length 0",
         [](BsStepPoint& s) { s.in.def.UppFlange = kInternalPointsType; s.in.Value(59, 1.0); },
         steeluk::kReasonBucklingLength},
        {"Iz 0", [](BsStepPoint& s) { s.in.Section(22, 0.0); }, steeluk::kReasonInvalidSection},
        {"Iy below 0", [](BsStepPoint& s) { s.in.Section(21, -2.938e-4); }, steeluk::kReasonInvalidSection},
        {"Sy 0", [](BsStepPoint& s) { s.r.Sy = 0.0; }, steeluk::kReasonInvalidSection},
        {"moment 1e300", [](BsStepPoint& s) { s.in.Value(37, 1e300); }, steeluk::kReasonInvalidForces},
        {"user mLT NaN",
         [](BsStepPoint& s) { s.in.def.TypCoefmLT = 1000; s.in.def.CoefmLT = kNaNBeam; },
         steeluk::kReasonInvalidForces},
        {"LaterBuck 7", [](BsStepPoint& s) { s.in.def.LaterBuck = 7; }, codefw::kReasonStoredCode},
    };
    for (const Case& c : cases) {
        BsStepPoint fresh;
        SetUpBeam(fresh);
        c.set(fresh);
        const BsPoint p = RunFlangeAndLtb(fresh);
        EXPECT_EQ(p.reason, c.reason) << c.what;
    }
}

// With Iz above Iy no lambdaLT can be formed (u of a negative gamma): Mb stays py Sy = 275 x 1471
// cm3 = 404.525 kNm for the record, but no ratio divides by it. The demand decides: mLT MLT of
// the lateral segment (0.8 x 150 kNm) makes the point not checkable, whatever the moment at the
// point itself; without a lateral moment the ratio is 0.
TEST_F(BsLateralTest, NoSlendernessLeavesMbNoDivisor)
{
    s.in.Section(22, 3e-4);
    for (const double segmentMoment : {150e3, 0.0}) {
        BsPoint p = RunFlangeAndLtb(s);
        ASSERT_FALSE(p.Refused()) << p.reason;
        EXPECT_TRUE(p.noBucklingMoment);
        EXPECT_NEAR(s.r.Mb / 1e3, 404.525, 1e-3);
        s.r.MomentLT = segmentMoment;
        EXPECT_EQ(steeluk::MemberBucklingRatio(p), 0.0) << segmentMoment;
        EXPECT_EQ(p.reason, segmentMoment > 0.0 ? steeluk::kReasonBucklingNotEvaluable : codefw::kReasonNone)
            << segmentMoment;
    }
}

}  // namespace
