// Whole points through the NS checks on plain accessors, worked by hand from the formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/codefw/calc/buckling_left_out.h"
#include "common/codefw/calc/point_selection.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "modules/steelno/calc/ns_check.h"
#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/result_stream.h"
#include "modules/steelno/calc/testing/ns_members.h"

namespace {

using steelno::CODE_Result;
using steelno::testing::NsFakeAccessors;

// IPE 200, S235, gammaM0 1.1, no buckling check, no lateral buckling: My = 30 kN·m, Vz = 100 kN.
void SetBeam(NsFakeAccessors& in)
{
    steelno::testing::SetIpe200(in);
    in.Values({{1, 30e3}, {4, 100e3}, {33, 1.0}, {34, 1.0}});
    in.memberLength = 3.0;
}

// HEB 200, S355, 4 m, braced about z at mid-height (factor 0.5): N = 800 kN.
void SetColumn(NsFakeAccessors& in)
{
    steelno::testing::SetHeb200Column(in);
    in.def.params.SuppCondY = in.def.params.SuppCondZ = 0;
    in.Values({{0, 800e3}, {29, 4.0}, {30, 4.0}, {33, 1.0}, {34, 0.5}});
    in.caseReal1 = 200.0;
    in.caseInt1 = 1;
}

// Class 1 (flange c/tf = 0.0352/0.0085 = 4.1, web 0.159/0.0056 = 28.4, both far below their
// limits). Av,z = 13.996e-4, VdZ = 235e6/sqrt(3)·13.996e-4/1.1 = 172630.88 N; e = 1e5/VdZ =
// 0.579271 > 0.5, rho = (2e - 1)² = 0.0251353; MVdY = (220.6e-6 - rho·Av,z²/(4·0.0056))·235e6/1.1 =
// 46658.59 N·m; MdY = 220.6e-6·235e6/1.1 = 47128.18 N·m. UFS[My] = 0.636562, UFS[Vz] = 0.579271,
// UFS[My_Vz] = 30000/46658.59 = 0.642968 governs; no UFB row without buckling checks.
TEST(NsWholePoint, IpeInBendingAndShearClassOne)
{
    NsFakeAccessors in;
    SetBeam(in);
    steelno::NsCheck check(in, in.def);
    EXPECT_EQ(check.CheckMember(), 1);
    const CODE_Result& r = check.Result();
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.ForceCase, 1);
    EXPECT_EQ(r.SectionFamily, 4);
    EXPECT_EQ(r.SectionClass, 1);
    EXPECT_NEAR(r.AvZ, 13.996e-4, 1e-10);
    EXPECT_NEAR(r.VdZ, 172630.88, 0.01);
    EXPECT_NEAR(r.MdY, 47128.18, 0.01);
    EXPECT_NEAR(r.MVdY, 46658.59, 0.01);
    EXPECT_NEAR(r.UfsMy, 0.636562, 1e-6);
    EXPECT_NEAR(r.UfsVz, 0.579271, 1e-6);
    EXPECT_NEAR(r.UfsMyVz, 0.642968, 1e-6);
    EXPECT_EQ(r.UfsGoverning, 2);
    EXPECT_EQ(r.UfsShearGoverning, 3);
    EXPECT_EQ(r.UfbMy, 0.0);
    EXPECT_NEAR(r.Ratio, 0.642968, 1e-6);
    EXPECT_NEAR(r.SigmaMyTop, 30e3 / 1943e-8 * 0.1, 1.0);  // 1.544004e8 Pa
    // The beam's definition has the no-buckling type about both axes.
    EXPECT_EQ(r.CheckFlags, steelno::kFlagNoFlexuralBuckling |
                                codefw::LeftOutFlags(codefw::LeftOut::NoBucklingType, codefw::LeftOut::NoBucklingType));
    EXPECT_EQ(check.NotCheckableText(), 0);
}

// i_y = sqrt(5696e-8/78.08e-4) = 0.0854113, i_z = sqrt(2003e-8/78.08e-4) = 0.0506490;
// lambda_y = 4/i_y = 46.8322, lambda_z = 2/i_z = 39.4875; sqrt(355e6/2.1e11)/pi = 0.0130873:
// lambda bar 0.612914 (curve b, h/b 1.0, tf 15 mm) and 0.516790 (curve c);
// phi_y = 0.5(1 + 0.34·0.412914 + 0.612914²) = 0.758027, chi_y = 0.830526;
// phi_z = 0.5(1 + 0.49·0.316790 + 0.516790²) = 0.711149, chi_z = 0.833556;
// NkdY = 78.08e-4·0.830526·355e6/1.1 = 2092805 N < NkdZ = 2100440 N;
// UFB[N] = 8e5/2092805 = 0.382262, UFS[N] = 8e5/(78.08e-4·355e6/1.1) = 0.317479.
TEST(NsWholePoint, ColumnAboutBothAxes)
{
    NsFakeAccessors in;
    SetColumn(in);
    steelno::NsCheck check(in, in.def);
    EXPECT_EQ(check.CheckMember(), 1);
    const CODE_Result& r = check.Result();
    EXPECT_EQ(r.ForceCase, 4);
    EXPECT_EQ(r.SectionClass, 1);
    EXPECT_NEAR(r.LambdaY, 46.8322, 1e-4);
    EXPECT_NEAR(r.LambdaZ, 39.4875, 1e-4);
    EXPECT_EQ(r.SlendernessYOut, r.LambdaY);
    EXPECT_EQ(r.SlendernessZOut, r.LambdaZ);
    EXPECT_NEAR(r.LambdaRelY, 0.612914, 1e-6);
    EXPECT_NEAR(r.LambdaRelZ, 0.516790, 1e-6);
    EXPECT_EQ(r.CurveY, 2.0);
    EXPECT_EQ(r.CurveZ, 3.0);
    EXPECT_NEAR(r.ChiY, 0.830526, 1e-6);
    EXPECT_NEAR(r.ChiZ, 0.833556, 1e-6);
    EXPECT_NEAR(r.ChiMin, 0.830526, 1e-6);
    EXPECT_NEAR(r.LambdaRelMax, 0.612914, 1e-6);
    EXPECT_NEAR(r.NkdY, 2092805.0, 1.0);
    EXPECT_NEAR(r.NkdZ, 2100440.0, 1.0);
    EXPECT_NEAR(r.Nkd, 2092805.0, 1.0);
    EXPECT_NEAR(r.UfbN, 0.382262, 1e-6);
    EXPECT_NEAR(r.UfsN, 0.317479, 1e-6);
    EXPECT_EQ(r.UfbGoverning, 1);
    EXPECT_NEAR(r.Ratio, 0.382262, 1e-6);
    EXPECT_EQ(r.BuckFactorZ, 0.5);
    EXPECT_EQ(r.CheckFlags, steelno::kFlagNoLateralBuckling);
}

// Welded I of unequal flanges (shape 48) in class 4 under N alone, 6 m, lateral buckling asked:
// top 400 x 10, bottom 200 x 20, web 570 x 8, h 600 (A 0.01256, centroid 0.303408 above the
// bottom). The effective top flange moves the axis (ENy), N bends the member and the case turns
// from 4 to 5: the lateral row is formed, so the point does not say that it had no lateral check.
TEST(NsWholePoint, ClassFourShiftFormsTheLateralRowAndKeepsItsCheck)
{
    NsFakeAccessors in;
    in.shape = 48;
    in.Sections({{2, 0.6},         {3, 0.57},        {5, 0.4},         {7, 0.2},      {8, 0.196},
                 {9, 0.096},       {10, 0.008},      {11, 0.01},       {13, 0.02},    {16, 0.2},
                 {17, 0.2},        {18, 0.2965924},  {19, 0.3034076},  {20, 7.64e-7}, {21, 8.080968e-4},
                 {22, 6.669e-5},   {23, 0.01256}});
    in.Material(1, 2.1e11);
    in.Material(2, 235e6);
    in.Material(3, 360e6);
    in.memberLength = 6.0;
    in.def.Length[0] = in.def.Length[1] = 6.0;
    in.def.params.SuppCondY = in.def.params.SuppCondZ = 0;
    in.def.params.LaterBuck = 1;
    in.def.params.UppFlange = in.def.params.LowFlange = 1;
    in.Values({{0, 500e3}, {29, 6.0}, {30, 6.0}, {31, 6.0}, {32, 6.0}, {33, 1.0}, {34, 1.0}, {35, 1.0}, {36, 1.0}});
    steelno::NsCheck check(in, in.def);
    check.CheckMember();
    const CODE_Result& r = check.Result();
    ASSERT_EQ(r.Status == -2, false) << check.NotCheckableText();
    EXPECT_EQ(r.SectionClass, 4);
    EXPECT_NE(r.ENy, 0.0);
    EXPECT_EQ(r.ForceCase, 5);
    EXPECT_GT(r.UfbNMLt, 0.0);
    EXPECT_EQ(r.UfbLtActive, 1);
    EXPECT_EQ(r.CheckFlags & steelno::kFlagNoLateralBuckling, 0);
}

// The limit slenderness reached exactly (lambda_y as the limit) flags the point and, with the
// stop option, makes its status -1; a limit just above it does neither.
TEST(NsWholePoint, SlendernessEqualToTheLimit)
{
    NsFakeAccessors in;
    SetColumn(in);
    steelno::NsCheck check(in, in.def);
    check.CheckMember();
    const double lambdaY = check.Result().LambdaY;
    in.caseReal1 = lambdaY;
    EXPECT_EQ(check.CheckMember(), -1);
    EXPECT_EQ(check.Result().CheckFlags & steelno::kFlagSlendernessLimit, steelno::kFlagSlendernessLimit);
    in.caseReal1 = -lambdaY;  // by its magnitude
    EXPECT_EQ(check.CheckMember(), -1);
    in.caseReal1 = std::nextafter(lambdaY, 1e9);
    EXPECT_EQ(check.CheckMember(), 1);
    EXPECT_EQ(check.Result().CheckFlags & steelno::kFlagSlendernessLimit, 0);
}

// A ratio equal to the ratio limit passes; just below the ratio it fails, with the ratio kept.
TEST(NsWholePoint, RatioEqualToTheLimitPasses)
{
    NsFakeAccessors in;
    SetBeam(in);
    steelno::NsCheck check(in, in.def);
    check.CheckMember();
    const double ratio = check.Result().Ratio;
    in.caseReal2 = ratio;
    EXPECT_EQ(check.CheckMember(), 1);
    in.caseReal2 = std::nextafter(ratio, 0.0);
    EXPECT_EQ(check.CheckMember(), 0);
    EXPECT_EQ(check.Result().Status, 0);
    EXPECT_EQ(check.Result().Ratio, ratio);
}

// A point that cannot be checked after a checked one keeps nothing of it but its status -2 and
// reason; a checked point afterwards clears the reason.
TEST(NsWholePoint, NotCheckableAfterACheckedPoint)
{
    NsFakeAccessors in;
    SetBeam(in);
    steelno::NsCheck check(in, in.def);
    EXPECT_EQ(check.CheckMember(), 1);
    in.shape = 43;
    EXPECT_EQ(check.CheckMember(), -2);
    EXPECT_EQ(check.Result().Ratio, 0.0);
    EXPECT_EQ(check.Result().UfsMyVz, 0.0);
    EXPECT_NE(check.NotCheckableText(), 0);
    in.shape = 10;
    EXPECT_EQ(check.CheckMember(), 1);
    EXPECT_EQ(check.NotCheckableText(), 0);
}

}  // namespace

namespace {

// The host's point selection and the reason of a point not checkable travel with the record
// through the stream, whatever the checks reset.
TEST(NsWholePoint, SelectionAndReasonTravelWithTheRecord)
{
    NsFakeAccessors in;
    SetBeam(in);
    in.shape = 55;
    steelno::NsCheck check(in, in.def);
    check.SelectPoint(1, -2, 3, 70000);
    EXPECT_EQ(check.CheckMember(), -2);
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(check.WriteResults(stream.Get()), 1);
    CODE_Result back;
    ASSERT_EQ(steelno::ReadResultsRecord(stream.Get(), back), 1);
    EXPECT_EQ(back.Status, -2);
    EXPECT_EQ(back.CheckFlags, steelno::kFlagUnsupportedShape);
    EXPECT_EQ(back.NotCheckableReason(), steelno::kReasonUnsupportedShape);
    const codefw::PointSelection selection = codefw::UnpackPointSelection({back.Reserved9, back.Reserved10});
    EXPECT_EQ(selection, (codefw::PointSelection{1, -2, 3, 70000}));
}

}  // namespace

namespace {

// No check sets the deflection values (Reserved11..14); clearing them for a new case set leaves
// the point selection (Reserved9/10) alone.
TEST(NsWholePoint, DeflectionValuesAndTheirClearing)
{
    NsFakeAccessors in;
    SetBeam(in);
    steelno::NsCheck check(in, in.def);
    check.SelectPoint(5, 6, 7, 8);
    EXPECT_EQ(check.CheckMember(), 1);
    EXPECT_EQ(check.DeflectionResults(), (codefw::DeflectionValues{0.0, 0.0, 0.0, 0.0}));
    check.ClearDeflectionResults();
    EXPECT_EQ(check.DeflectionResults(), (codefw::DeflectionValues{0.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(codefw::UnpackPointSelection({check.Result().Reserved9, check.Result().Reserved10}),
              (codefw::PointSelection{5, 6, 7, 8}));
}

}  // namespace
