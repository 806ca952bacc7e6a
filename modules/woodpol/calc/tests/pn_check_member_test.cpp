// The woodpol check entry over the fake accessors: the shape filter, the decision cases that make
// a point not checkable, the material with its fallback set, the fire branch, the sign table of
// the stress cases with their stresses and checks, the lengths and the limit slenderness, the
// flags of the buckling checks, the net area, the tapered-beam decision and the governing ratio;
// the wiring of the stress cases to their checks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "modules/woodpol/calc/pn_check_member.h"
#include "modules/woodpol/calc/pn_reasons.h"
#include "modules/woodpol/calc/pn_steps.h"
#include "modules/woodpol/calc/testing/pn_members.h"

namespace {

using woodpol::CODE_Result;
using woodpol::PnPoint;
using woodpol::testing::PnFakeAccessors;

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinite = std::numeric_limits<double>::infinity();

class PnCheckMemberTest : public ::testing::Test {
protected:
    PnCheckMemberTest() { woodpol::testing::SetUpC24Beam(in); }

    int Check() { return woodpol::CheckMember(in); }

    // A point over the fake with its forces and section read, as CheckMember has them before its
    // steps.
    PnPoint ReadPoint()
    {
        PnPoint p(in, in.def, in.record);
        p.shape = in.shape;
        woodpol::ReadForces(p);
        woodpol::ReadMaterial(p);
        woodpol::ReadHostSection(p);
        return p;
    }

    PnFakeAccessors in;
    CODE_Result& r = in.record;
};

// Shapes the checks do not take: Status -2 with flag 0x1 and no other field set, whatever the
// previous point left.
TEST_F(PnCheckMemberTest, UnsupportedShapesStoreStatusMinusTwoWithFlag1Only)
{
    for (SHORT shape : {0, 1, 20, 30, 32, 41, 43, 46, 52, 54, 57, -1}) {
        in.shape = shape;
        r.Ratio = 0.5;
        r.Kmod = 0.8;
        EXPECT_EQ(Check(), woodpol::kStatusNotCheckable) << shape;
        CODE_Result expected;
        expected.Status = woodpol::kStatusNotCheckable;
        expected.Flags = woodpol::kFlagUnsupportedShape;
        EXPECT_EQ(r, expected) << shape;
    }
}

// The nine shapes the checks take are checked through their steps. My = 1 kNm on the C24 beam:
// sigma_m = My h/2 / Iy = 1e3 * 0.1 / 6.6667e-5 = 1.5 MPa; no load-duration class: kmod 0.6 of the
// permanent column (flag 0x8000); kh,y 1.0 (h 200 mm >= 150); fm,y,d = 0.6 * 24 / 1.3 =
// 11.076923 MPa; ratio = 1.5 / 11.076923 = 1.95 / 14.4 = 0.13541667, within 1e6.
TEST_F(PnCheckMemberTest, EachSupportedShapeIsCheckedThroughItsSteps)
{
    in.Value(woodpol::kValueMy, 1e3);
    in.limitRatio = 1e6;
    for (SHORT shape : {31, 35, 42, 44, 45, 51, 53, 55, 56}) {
        in.shape = shape;
        EXPECT_EQ(Check(), woodpol::kStatusPassed) << shape;
        EXPECT_EQ(r.Status, woodpol::kStatusPassed) << shape;
        EXPECT_EQ(r.Flags & woodpol::kFlagUnsupportedShape, 0) << shape;
        EXPECT_EQ(r.NotCheckableReason(), 0) << shape;
        EXPECT_NEAR(r.Ratio, 0.13541667, 1e-8) << shape;
        EXPECT_NEAR(r.RatioBendingY, 0.13541667, 1e-8) << shape;
        EXPECT_EQ(r.LimitRatio, 1e6) << shape;
    }
}

TEST_F(PnCheckMemberTest, KmOfEachShape)
{
    for (SHORT shape : {31, 35, 42, 44, 45, 51, 53}) EXPECT_EQ(woodpol::ShapeKm(shape), 0.7) << shape;
    EXPECT_EQ(woodpol::ShapeKm(55), 1.0);
    EXPECT_EQ(woodpol::ShapeKm(56), 1.0);
    EXPECT_EQ(woodpol::ShapeKm(34), 0.0);
}

// Data no check can stand on: not checkable with its reason, before any step (the first reason
// given is the one kept), never a pass and never the previous point's values.
TEST_F(PnCheckMemberTest, DecisionCasesMakeThePointNotCheckable)
{
    struct Case {
        const char* what;
        void (*change)(PnFakeAccessors&);
        LONG reason;
    };
    const Case cases[] = {
        {"no definition", [](PnFakeAccessors& a) { a.hasDefinition = false; }, codefw::kReasonUnreadDefinition},
        {"gammaM0 0", [](PnFakeAccessors& a) { a.def.gammaM0 = 0.0; }, woodpol::kReasonInvalidPartialFactor},
        {"gammaM0 -1.3", [](PnFakeAccessors& a) { a.def.gammaM0 = -1.3; }, woodpol::kReasonInvalidPartialFactor},
        {"gammaM0 NaN", [](PnFakeAccessors& a) { a.def.gammaM0 = kNotANumber; }, woodpol::kReasonInvalidPartialFactor},
        {"gammaM0 inf", [](PnFakeAccessors& a) { a.def.gammaM0 = kInfinite; }, woodpol::kReasonInvalidPartialFactor},
        {"Anetto 0", [](PnFakeAccessors& a) { a.def.Anetto = 0.0; }, woodpol::kReasonInvalidNetArea},
        {"Anetto NaN", [](PnFakeAccessors& a) { a.def.Anetto = kNotANumber; }, woodpol::kReasonInvalidNetArea},
        {"limit ratio NaN", [](PnFakeAccessors& a) { a.limitRatio = kNotANumber; }, woodpol::kReasonInvalidRatioLimit},
        {"limit ratio -0.1", [](PnFakeAccessors& a) { a.limitRatio = -0.1; }, woodpol::kReasonInvalidRatioLimit},
        {"limit ratio 1e13", [](PnFakeAccessors& a) { a.limitRatio = 1e13; }, woodpol::kReasonInvalidRatioLimit},
        {"N NaN", [](PnFakeAccessors& a) { a.Value(woodpol::kValueN, kNotANumber); }, woodpol::kReasonInvalidForces},
        {"My 1e13", [](PnFakeAccessors& a) { a.Value(woodpol::kValueMy, 1e13); }, woodpol::kReasonInvalidForces},
        {"shear z inf", [](PnFakeAccessors& a) { a.Value(woodpol::kValueShearZ, kInfinite); },
         woodpol::kReasonInvalidForces},
        {"fm,k -24e6", [](PnFakeAccessors& a) { a.Material(9, -24e6); }, woodpol::kReasonInvalidMaterial},
        {"E0,05 NaN", [](PnFakeAccessors& a) { a.Material(2, kNotANumber); }, woodpol::kReasonInvalidMaterial},
        {"A 0", [](PnFakeAccessors& a) { a.Section(23, 0.0); }, woodpol::kReasonInvalidSection},
        {"b -0.1", [](PnFakeAccessors& a) { a.Section(5, -0.1); }, woodpol::kReasonInvalidSection},
        {"h NaN at the start", [](PnFakeAccessors& a) { a.SectionAt(2, 0, kNotANumber); }, woodpol::kReasonInvalidSection},
        {"Iy 0 at the end", [](PnFakeAccessors& a) { a.SectionAt(21, 1, 0.0); }, woodpol::kReasonInvalidSection},
        {"Iz 1e-13", [](PnFakeAccessors& a) { a.Section(22, 1e-13); }, woodpol::kReasonInvalidSection},
        {"fibre distance inf", [](PnFakeAccessors& a) { a.Section(18, kInfinite); }, woodpol::kReasonInvalidSection},
        // A load-duration class given outside 1 to 5 (0 is none given: the permanent column).
        {"load-duration class 6", [](PnFakeAccessors& a) { a.Value(woodpol::kValueDurationClass, 6.0); },
         woodpol::kReasonInvalidDurationClass},
        {"load-duration class -1", [](PnFakeAccessors& a) { a.Value(woodpol::kValueDurationClass, -1.0); },
         woodpol::kReasonInvalidDurationClass},
        {"load-duration class 0.5", [](PnFakeAccessors& a) { a.Value(woodpol::kValueDurationClass, 0.5); },
         woodpol::kReasonInvalidDurationClass},
        {"load-duration class NaN", [](PnFakeAccessors& a) { a.Value(woodpol::kValueDurationClass, kNotANumber); },
         woodpol::kReasonInvalidDurationClass},
        // A fibre distance at or below 0 would take no stress (or the other sign) at that fibre.
        {"fibre distance 0", [](PnFakeAccessors& a) { a.Section(16, 0.0); }, woodpol::kReasonInvalidSection},
        {"fibre distance -0.05", [](PnFakeAccessors& a) { a.Section(17, -0.05); }, woodpol::kReasonInvalidSection},
        {"fibre distance 1e-13 at the start", [](PnFakeAccessors& a) { a.SectionAt(18, 0, 1e-13); },
         woodpol::kReasonInvalidSection},
        {"fibre distance 0 at the end", [](PnFakeAccessors& a) { a.SectionAt(19, 1, 0.0); },
         woodpol::kReasonInvalidSection},
    };
    for (const Case& k : cases) {
        PnFakeAccessors a;
        woodpol::testing::SetUpC24Beam(a);
        a.Value(woodpol::kValueMy, 1e3);
        a.record.Ratio = 0.3;
        k.change(a);
        EXPECT_EQ(woodpol::CheckMember(a), woodpol::kStatusNotCheckable) << k.what;
        EXPECT_EQ(a.record.Status, woodpol::kStatusNotCheckable) << k.what;
        EXPECT_EQ(a.record.NotCheckableReason(), k.reason) << k.what;
        EXPECT_EQ(a.record.Ratio, 0.0) << k.what;
        EXPECT_EQ(a.record.Flags, 0) << k.what;
        // The case's 1.0 kept; an admissible ratio that is none leaves the reset's.
        EXPECT_EQ(a.record.LimitRatio, 1.0) << k.what;
    }
}

// The admissible ratio 0 is one: a point without forces, whose ratios are all 0, passes it.
TEST_F(PnCheckMemberTest, AnAdmissibleRatioOfZeroIsTaken)
{
    in.limitRatio = 0.0;
    EXPECT_EQ(Check(), woodpol::kStatusPassed);
    EXPECT_EQ(r.NotCheckableReason(), 0);
    EXPECT_EQ(r.Ratio, 0.0);
    EXPECT_EQ(r.LimitRatio, 0.0);
}

// Any of the nine values missing (below 1e-12 in magnitude) takes the whole C14 set, as solid
// timber whatever the host's kind.
TEST_F(PnCheckMemberTest, NoMaterialValuesTakeTheWholeC14Set)
{
    in.Material(7, 1.0);
    for (int item = 1; item <= 14; ++item)
        if (item != 7) in.Material(item, 0.0);
    PnPoint p = ReadPoint();
    EXPECT_FALSE(p.Refused());
    EXPECT_EQ(p.material.TimberKind, woodpol::kPnSolidTimber);
    const woodpol::PnMaterial& m = p.material;
    const double got[] = {m.fmk, m.ft0k, m.fc0k, m.fvk, m.E0mean, m.E005, m.Gmean, m.ft90k, m.fc90k};
    const double c14[] = {14e6, 8e6, 16e6, 1.7e6, 7e9, 4.7e9, 4.4e8, 3e5, 4.3e6};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got[i], c14[i]) << i;
}

// One value missing beside given ones would check the member on a made-up strength.
TEST_F(PnCheckMemberTest, AMissingMaterialValueAmongGivenOnesIsRefused)
{
    in.Material(13, 0.0);  // ft,90,k
    EXPECT_TRUE(ReadPoint().Refused());
    in.Material(13, 0.5e6);
    in.Material(11, -1e-13);  // below the tolerance in magnitude: missing too
    EXPECT_TRUE(ReadPoint().Refused());
}

// A kind outside 0 to 2 is none the host hands: taking it as other timber, whose factors may be
// kinder than those of solid timber, would check an unknown material; it is refused.
TEST_F(PnCheckMemberTest, TimberKindFromTheTruncatedItem)
{
    struct Case {
        double item;
        SHORT kind;
        bool refused;
    };
    const Case cases[] = {{0.0, 0, false}, {0.9, 0, false},  {-0.5, 0, false}, {1.0, 1, false},
                          {1.7, 1, false}, {2.0, 2, false},  {2.9, 2, false},  {-1.0, 2, true},
                          {3.0, 2, true},  {1e30, 2, true}, {kNotANumber, 2, true},  {-kInfinite, 2, true}};
    for (const Case& k : cases) {
        in.Material(7, k.item);
        const PnPoint p = ReadPoint();
        EXPECT_EQ(p.material.TimberKind, k.kind) << k.item;
        EXPECT_EQ(p.Refused(), k.refused) << k.item;
        if (k.refused) {
            EXPECT_EQ(p.reason, woodpol::kReasonInvalidMaterial) << k.item;
        }
        EXPECT_EQ(p.material.fmk, 24e6) << k.item;
    }
}

// Shape 56 has no fire check: 0 with flag 0x80 and no ratio, the point not checked by the driver.
// Another shape in fire goes to the residual section: without a fire duration there is none, and
// the point is not checkable.
TEST_F(PnCheckMemberTest, FireSituation)
{
    in.fireSituation = 1;
    in.shape = 56;
    in.Value(woodpol::kValueMy, 1e3);
    EXPECT_EQ(Check(), woodpol::kStatusFailed);
    EXPECT_EQ(r.Status, woodpol::kStatusFailed);
    EXPECT_EQ(r.Flags, woodpol::kFlagFireShape56);
    EXPECT_EQ(r.Ratio, 0.0);
    EXPECT_EQ(r.FireCase, 0);

    in.shape = 31;
    EXPECT_EQ(Check(), woodpol::kStatusNotCheckable);
    EXPECT_EQ(r.NotCheckableReason(), woodpol::kReasonInvalidFireDuration);
    EXPECT_EQ(r.Flags, 0);
}

// The residual fields of the record are the section of the fire situation: its start values for
// the stresses, its end values for the stability checks, the shear areas as the fire rule gave.
TEST_F(PnCheckMemberTest, TheResidualSectionComesFromTheRecord)
{
    PnPoint p(in, in.def, in.record);
    r.ResWidth = 0.07;
    r.ResDepth = 0.17;
    r.ResArea = 0.0119;
    r.ResShearAreaY = 0.0079;
    r.ResShearAreaZ = 0.0078;
    r.ResIy = 2.8e-5;
    r.ResDistZ2 = 0.085;
    r.ResWidthMember = 0.06;
    r.ResIzMember = 3e-6;
    r.ResDistY1Member = 0.03;
    woodpol::ReadResidualSection(p);
    EXPECT_EQ(p.sec.b, 0.07);
    EXPECT_EQ(p.sec.h, 0.17);
    EXPECT_EQ(p.sec.A, 0.0119);
    EXPECT_EQ(p.sec.AvY, 0.0079);
    EXPECT_EQ(p.sec.AvZ, 0.0078);
    EXPECT_EQ(p.sec.Iy, 2.8e-5);
    EXPECT_EQ(p.sec.d19, 0.085);
    EXPECT_EQ(p.member.b, 0.06);
    EXPECT_EQ(p.member.Iz, 3e-6);
    EXPECT_EQ(p.member.d16, 0.03);
    EXPECT_EQ(p.member.It, 0.0);
}

// The sign table: the first row that My, Mz and N match, with the stresses of the case. Working
// (C24 beam): N/A = 1000 / 0.02 = 50 kPa; My/Iy d18 = 1000 / 6.6667e-5 x 0.1 = 1.5 MPa, the other
// fibre -1.5 MPa; -Mz/Iz d16 = -500 / 1.6667e-5 x 0.05 = -1.5 MPa, the other fibre 1.5 MPa.
TEST_F(PnCheckMemberTest, TheSignTableGivesTheStressCase)
{
    struct Case {
        double N, My, Mz;
        SHORT stressCase;
        double sigmaT, sigmaC, my1, my2, mz1, mz2;
    };
    const Case cases[] = {
        {0, 0, 0, 8, 0, 0, 0, 0, 0, 0},
        {-1e3, 0, 0, 0, -5e4, -5e4, 0, 0, 0, 0},
        {0, 1e3, 0, 1, 0, 0, 1.5e6, -1.5e6, 0, 0},
        {0, 0, 500, 2, 0, 0, 0, 0, -1.5e6, 1.5e6},
        {0, 1e3, 500, 3, 0, 0, 1.5e6, -1.5e6, -1.5e6, 1.5e6},
        {1e3, 0, 0, 4, 0, 5e4, 0, 0, 0, 0},
        {-1e3, 1e3, 0, 5, 0, -5e4, 1.5e6, -1.5e6, 0, 0},
        {1e3, 0, -500, 6, 0, 5e4, 0, 0, 1.5e6, -1.5e6},
        {1e3, -1e3, 500, 7, 0, 5e4, -1.5e6, 1.5e6, -1.5e6, 1.5e6},
        // Below the threshold N counts as zero: bending alone.
        {-1e-13, 1e3, 0, 1, 0, 0, 1.5e6, -1.5e6, 0, 0},
        {1e3, 1e-13, -1e-13, 4, 0, 5e4, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        in.Values({{woodpol::kValueN, k.N}, {woodpol::kValueMy, k.My}, {woodpol::kValueMz, k.Mz}});
        PnPoint p = ReadPoint();
        r.SigmaT = r.SigmaC = r.SigmaMy1 = r.SigmaMz2 = 9.0;  // the previous point's
        EXPECT_EQ(woodpol::ClassifyStressCase(p), k.stressCase) << k.N << " " << k.My << " " << k.Mz;
        EXPECT_NEAR(r.SigmaT, k.sigmaT, 1e-6) << k.stressCase;
        EXPECT_NEAR(r.SigmaC, k.sigmaC, 1e-6) << k.stressCase;
        EXPECT_NEAR(r.SigmaMy1, k.my1, 1e-3) << k.stressCase;
        EXPECT_NEAR(r.SigmaMy2, k.my2, 1e-3) << k.stressCase;
        EXPECT_NEAR(r.SigmaMz1, k.mz1, 1e-3) << k.stressCase;
        EXPECT_NEAR(r.SigmaMz2, k.mz2, 1e-3) << k.stressCase;
    }
}

// Shear stresses over 2/3 of the area, 0.6 of it for shape 56: 2000 / (0.02 x 2/3) = 150 kPa,
// 1000 / (0.02 x 2/3) = 75 kPa; shape 56: 2000 / 0.012 = 166.667 kPa.
TEST_F(PnCheckMemberTest, ShearStressesOverTheShearAreas)
{
    in.Values({{woodpol::kValueShearY, 2e3}, {woodpol::kValueShearZ, 1e3}});
    PnPoint p = ReadPoint();
    EXPECT_EQ(woodpol::ClassifyStressCase(p), 8);
    EXPECT_NEAR(r.TauY, 1.5e5, 1e-6);
    EXPECT_NEAR(r.TauZ, 7.5e4, 1e-6);
    in.shape = 56;
    PnPoint round = ReadPoint();
    woodpol::ClassifyStressCase(round);
    EXPECT_NEAR(r.TauY, 2e3 / 0.012, 1e-6);
}

// Each stress case reaches its checks: the ratio fields each fills (no buckling: no lengths).
// N = -10 kN / +10 kN, My = 1 kNm, Mz = 0.5 kNm on the C24 beam.
TEST_F(PnCheckMemberTest, EachStressCaseRunsItsChecks)
{
    struct Case {
        double N, My, Mz;
        SHORT stressCase;
        bool axial, bendingY, section;
    };
    const Case cases[] = {
        {-1e4, 0.0, 0.0, 0, true, false, false}, {0.0, 1e3, 0.0, 1, false, true, false},
        {0.0, 0.0, 5e2, 2, false, false, true},  {0.0, 1e3, 5e2, 3, false, true, true},
        {1e4, 0.0, 0.0, 4, true, false, false},  {1e4, 1e3, 0.0, 5, false, true, true},
        {1e4, 0.0, 5e2, 6, false, false, true},  {1e4, 1e3, 5e2, 7, false, true, true},
        {0.0, 0.0, 0.0, 8, false, false, false},
    };
    for (const Case& k : cases) {
        in.Values({{woodpol::kValueN, k.N}, {woodpol::kValueMy, k.My}, {woodpol::kValueMz, k.Mz}});
        EXPECT_EQ(Check(), woodpol::kStatusPassed) << k.stressCase;
        EXPECT_EQ(r.StressCase, k.stressCase);
        EXPECT_EQ(r.RatioAxial > 0.0, k.axial) << k.stressCase;
        EXPECT_EQ(r.RatioBendingY > 0.0, k.bendingY) << k.stressCase;
        EXPECT_EQ(r.RatioSection > 0.0, k.section) << k.stressCase;
        EXPECT_EQ(r.RatioMember, 0.0) << k.stressCase;
    }
}

// The reference length (value 29/30) and the buckling length with the coefficient (33/34), and
// the directions that do not buckle: the no-buckling type, a coefficient of exactly 0, and without
// compression no length or coefficient. A negative length or coefficient counts by its magnitude.
// Under compression (N above 1e-12) an axis checked for buckling with no length, or a coefficient
// between 0 and 1e-6, is refused for that axis rather than dropped.
TEST_F(PnCheckMemberTest, LengthsAndTheBucklingSwitchOfEachDirection)
{
    struct Case {
        const char* what;
        double N;
        double length, coefficient;
        SHORT support;
        LONG reason;
        SHORT buckling;
        double lengthY, bucklingLengthY;
    };
    const Case cases[] = {
        {"4 m, 0.8", 0.0, 4.0, 0.8, 0, 0, 1, 4.0, 3.2},
        {"type 7", 0.0, 4.0, 0.8, 7, 0, 0, 4.0, 4.0},
        {"coefficient 0", 0.0, 4.0, 0.0, 0, 0, 0, 4.0, 4.0},
        {"length 0", 0.0, 0.0, 0.8, 0, 0, 0, 0.0, 0.0},
        {"length 1e-13", 0.0, 1e-13, 0.8, 0, 0, 0, 1e-13, 1e-13},
        {"coefficient -0.8", 0.0, 4.0, -0.8, 0, 0, 1, 4.0, 3.2},
        {"length -4", 0.0, -4.0, 0.8, 0, 0, 1, 4.0, 3.2},
        {"compressed, 4 m, 0.8", 1e4, 4.0, 0.8, 0, 0, 1, 4.0, 3.2},
        {"compressed, type 7, length 0", 1e4, 0.0, 0.8, 7, 0, 0, 0.0, 0.0},
        {"compressed, coefficient 0", 1e4, 4.0, 0.0, 0, 0, 0, 4.0, 4.0},
        {"compressed, coefficient 1e-6", 1e4, 4.0, 1e-6, 0, 0, 1, 4.0, 4e-6},
        {"compressed, length 0", 1e4, 0.0, 0.8, 0, woodpol::kReasonNoBucklingLengthY, 0, 0.0, 0.0},
        {"compressed, length -1e-13", 1e4, -1e-13, 0.8, 0, woodpol::kReasonNoBucklingLengthY, 0, 0.0, 0.0},
        {"compressed, length 1e-12", 1e4, 1e-12, 0.8, 0, woodpol::kReasonNoBucklingLengthY, 0, 0.0, 0.0},
        {"compressed, coefficient 1e-13", 1e4, 4.0, 1e-13, 0, woodpol::kReasonBucklingCoefficientY, 0, 0.0, 0.0},
        {"compressed, coefficient -9.9e-7", 1e4, 4.0, -9.9e-7, 0, woodpol::kReasonBucklingCoefficientY, 0, 0.0, 0.0},
        {"N 1e-12 counts as none", 1e-12, 0.0, 0.8, 0, 0, 0, 0.0, 0.0},
    };
    for (const Case& k : cases) {
        in.Values({{woodpol::kValueN, k.N}, {woodpol::kValueLengthY, k.length},
                   {woodpol::kValueCoefficientY, k.coefficient}, {woodpol::kValueLengthZ, 3.0},
                   {woodpol::kValueCoefficientZ, 1.0}});
        in.def.SuppCondY = k.support;
        in.def.SuppCondZ = 0;
        r.Reset();
        PnPoint p = ReadPoint();
        woodpol::FixLengths(p);
        EXPECT_EQ(p.reason, k.reason) << k.what;
        if (k.reason != 0) continue;
        EXPECT_EQ(r.BucklingY, k.buckling) << k.what;
        EXPECT_NEAR(r.LengthY, k.lengthY, 1e-12) << k.what;
        EXPECT_NEAR(r.BucklingLengthY, k.bucklingLengthY, 1e-12) << k.what;
        EXPECT_EQ(r.BucklingZ, 1) << k.what;
        EXPECT_EQ(r.BucklingLengthZ, 3.0) << k.what;
    }
    // About z, each with its own reason.
    const struct {
        double length, coefficient;
        LONG reason;
    } zCases[] = {{0.0, 1.0, woodpol::kReasonNoBucklingLengthZ}, {3.0, 1e-13, woodpol::kReasonBucklingCoefficientZ}};
    for (const auto& z : zCases) {
        in.Values({{woodpol::kValueN, 1e4}, {woodpol::kValueLengthY, 4.0}, {woodpol::kValueCoefficientY, 1.0},
                   {woodpol::kValueLengthZ, z.length}, {woodpol::kValueCoefficientZ, z.coefficient}});
        in.def.SuppCondY = 0;
        PnPoint p = ReadPoint();
        woodpol::FixLengths(p);
        EXPECT_EQ(p.reason, z.reason) << z.length << " " << z.coefficient;
    }
    for (double bad : {kNotANumber, kInfinite, 1e13}) {
        in.Value(woodpol::kValueCoefficientZ, bad);
        PnPoint p = ReadPoint();
        woodpol::FixLengths(p);
        EXPECT_EQ(p.reason, woodpol::kReasonInvalidLength) << bad;
    }
}

// Under a compression above 0.001 N, a buckling direction whose slenderness reaches the limit
// (equal counts) when the case asks for the check. A limit of 0 is none: nothing reaches it, and
// the point is checked, not refused.
TEST_F(PnCheckMemberTest, LimitSlenderness)
{
    struct Case {
        const char* what;
        double N;
        int check;
        SHORT bucklingY;
        double lambdaY, limit;
        SHORT exceeded;
    };
    const Case cases[] = {
        {"equal", 1e3, 1, 1, 150.0, 150.0, 1},
        {"below", 1e3, 1, 1, 149.9, 150.0, 0},
        {"not asked", 1e3, 0, 1, 200.0, 150.0, 0},
        {"direction off", 1e3, 1, 0, 200.0, 150.0, 0},
        {"N 0.001", 0.001, 1, 1, 200.0, 150.0, 0},
        {"tension", -1e3, 1, 1, 200.0, 150.0, 0},
        {"negative slenderness", 1e3, 1, 1, -160.0, 150.0, 1},
        {"negative limit", 1e3, 1, 1, 160.0, -150.0, 1},
        {"a limit of 1", 1e3, 1, 1, 45.0, 1.0, 1},
        {"no limit (0)", 1e3, 1, 1, 45.0, 0.0, 0},
        {"no limit (-0)", 1e3, 1, 1, 45.0, -0.0, 0},
    };
    for (const Case& k : cases) {
        in.Value(woodpol::kValueN, k.N);
        in.slendernessCheck = k.check;
        in.limitSlenderness = k.limit;
        r.Reset();
        r.BucklingY = k.bucklingY;
        r.BucklingZ = 0;
        r.LambdaY = k.lambdaY;
        r.LambdaZ = 500.0;
        PnPoint p = ReadPoint();
        woodpol::CheckLimitSlenderness(p);
        EXPECT_EQ(r.SlendernessExceeded, k.exceeded) << k.what;
        EXPECT_FALSE(p.Refused()) << k.what;
    }
    in.Value(woodpol::kValueN, 1e3);
    in.slendernessCheck = 1;
    in.limitSlenderness = kNotANumber;
    PnPoint p = ReadPoint();
    woodpol::CheckLimitSlenderness(p);
    EXPECT_EQ(p.reason, woodpol::kReasonInvalidLimitSlenderness);
}

// 0x2: N not compressive or no direction buckles; 0x4: lateral buckling off or no My.
TEST_F(PnCheckMemberTest, FlagsOfTheBucklingChecks)
{
    struct Case {
        double N, My;
        SHORT bucklingY, bucklingZ, laterBuck;
        LONG flags;
    };
    const Case cases[] = {
        {1e3, 1e3, 1, 1, 1, 0},
        {0.0, 1e3, 1, 1, 1, 0x2},
        {-1e3, 1e3, 1, 1, 1, 0x2},
        {1e3, 1e3, 0, 0, 1, 0x2},
        {1e3, 1e3, 0, 1, 1, 0},
        {1e3, 1e3, 1, 1, 0, 0x4},
        {1e3, 1e-13, 1, 1, 1, 0x4},
        {-1e3, 0.0, 0, 0, 0, 0x6},
    };
    for (const Case& k : cases) {
        in.Values({{woodpol::kValueN, k.N}, {woodpol::kValueMy, k.My}});
        in.def.LaterBuck = k.laterBuck;
        r.Reset();
        r.BucklingY = k.bucklingY;
        r.BucklingZ = k.bucklingZ;
        PnPoint p = ReadPoint();
        woodpol::SetBucklingFlags(p);
        EXPECT_EQ(r.Flags, k.flags) << k.N << " " << k.My << " " << k.laterBuck;
    }
}

// The axial stresses over the net-area factor: -50 kPa / 0.8 = -62.5 kPa.
TEST_F(PnCheckMemberTest, NetAreaDividesTheAxialStresses)
{
    in.def.Anetto = 0.8;
    r.SigmaT = -5e4;
    r.SigmaC = -5e4;
    r.SigmaMy1 = 1.5e6;
    PnPoint p = ReadPoint();
    woodpol::ApplyNetArea(p);
    EXPECT_DOUBLE_EQ(r.SigmaT, -6.25e4);
    EXPECT_DOUBLE_EQ(r.SigmaC, -6.25e4);
    EXPECT_EQ(r.SigmaMy1, 1.5e6);
}

// The tapered-beam check only of glued laminated timber outside fire. Asked of other timber it
// stops the point with flag 0x40 before the steps (its checks would be those of a prismatic
// member); asked of a shape without the rule it refuses it; in fire flag 0x2000 says why not.
TEST_F(PnCheckMemberTest, TaperedBeamDecision)
{
    struct Case {
        const char* what;
        SHORT doVerify;
        double My;
        double kind;
        SHORT shape;
        SHORT fireCase;
        bool stops;
        LONG flags;
        LONG reason;
        bool checked;
    };
    const Case cases[] = {
        {"glulam", 1, 1e3, 1.0, 31, 0, false, 0, 0, true},
        {"glulam in fire", 1, 1e3, 1.0, 31, 1, false, woodpol::kFlagTaperInFire, 0, false},
        {"solid", 1, 1e3, 0.0, 31, 0, true, woodpol::kFlagTaperNotGlulam, 0, false},
        {"other in fire", 1, -1e3, 2.0, 31, 1, true, woodpol::kFlagTaperNotGlulam, 0, false},
        {"glulam shape 55", 1, 1e3, 1.0, 55, 0, false, 0, woodpol::kReasonTaperShape, false},
        {"solid shape 56", 1, 1e3, 0.0, 56, 0, true, woodpol::kFlagTaperNotGlulam, 0, false},
        {"not asked", 0, 1e3, 0.0, 55, 0, false, 0, 0, false},
        {"asked with 2", 2, 1e3, 0.0, 31, 0, false, 0, 0, false},
        {"no My", 1, 1e-13, 0.0, 31, 0, false, 0, 0, false},
    };
    for (const Case& k : cases) {
        in.def.DoVerify = k.doVerify;
        in.Value(woodpol::kValueMy, k.My);
        in.Material(7, k.kind);
        in.shape = k.shape;
        r.Reset();
        r.FireCase = k.fireCase;
        r.FmYD = 10e6;
        r.Fc90D = 2e6;
        r.Ft90D = 0.3e6;
        in.def.CurveAngle = 5.0;
        PnPoint p = ReadPoint();
        const bool stops = woodpol::TaperedBeamStops(p);
        if (!stops && !p.Refused()) woodpol::TaperedBeam(p);
        EXPECT_EQ(stops, k.stops) << k.what;
        EXPECT_EQ(r.Flags, k.flags) << k.what;
        EXPECT_EQ(p.reason, k.reason) << k.what;
        // The check ran: it took the angle.
        EXPECT_EQ(r.TaperAngle, k.checked ? 5.0 : 0.0) << k.what;
    }
}

// The largest of the seven ratios against the admissible ratio; equal passes, the limit
// slenderness reached fails first, a ratio that is no number fails and is never the governing one.
TEST_F(PnCheckMemberTest, GoverningRatioAndStatus)
{
    struct Case {
        const char* what;
        double CODE_Result::*field;
        double value;
        double limit;
        SHORT exceeded;
        int status;
        double ratio;
    };
    const Case cases[] = {
        {"all zero, limit 0", &CODE_Result::RatioAxial, 0.0, 0.0, 0, 1, 0.0},
        {"equal to the limit", &CODE_Result::RatioShearY, 0.95, 0.95, 0, 1, 0.95},
        {"above", &CODE_Result::RatioTaper, 1.01, 1.0, 0, 0, 1.01},
        {"section governs", &CODE_Result::RatioSection, 0.9, 1.0, 0, 1, 0.9},
        {"slenderness reached", &CODE_Result::RatioMember, 0.2, 1.0, 1, -1, 0.4},
        {"NaN", &CODE_Result::RatioBendingY, kNotANumber, 1.0, 0, 0, 0.4},
        {"inf", &CODE_Result::RatioAxial, kInfinite, 1.0, 0, 0, 0.4},
        {"NaN with slenderness", &CODE_Result::RatioMember, kNotANumber, 1.0, 1, -1, 0.4},
    };
    for (const Case& k : cases) {
        CODE_Result g;
        if (k.limit != 0.0 || k.value != 0.0) g.RatioShearZ = 0.4;
        g.*k.field = k.value;
        g.LimitRatio = k.limit;
        g.SlendernessExceeded = k.exceeded;
        EXPECT_EQ(woodpol::GoverningRatio(g), k.status) << k.what;
        EXPECT_EQ(g.Ratio, k.ratio) << k.what;
    }
}

}  // namespace
