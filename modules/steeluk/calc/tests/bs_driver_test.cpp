// The BS check driver over the fake accessors: the shape filter, the effective-length factors and
// axes of the point, the decision cases that make a point not checkable, the first steps of the
// sequence, a beam bent about both axes through to its ratio, and the flags after the steps.
#include <gtest/gtest.h>

#include <limits>

#include "modules/steeluk/calc/bs_driver.h"
#include "modules/steeluk/calc/bs_reasons.h"
#include "modules/steeluk/calc/result_stream.h"
#include "modules/steeluk/calc/testing/bs_fake_accessors.h"

namespace {

using steeluk::BsPoint;
using steeluk::CODE_Result;
using steeluk::testing::BsFakeAccessors;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A rolled I (shape 20, family 4): h 0.4, B 0.2, tw 0.01, T 0.016, A 0.012, Iy 2e-4, Iz 2e-5, the
// host's torsion constant J 5e-7 (the lateral check's x needs it), the fibres 0.2 and 0.1 from the
// centroid; S275 with E 2.05e11; N 100 kN and My 50 kNm; both axes
// buckling (type 0) over 5 m segments.
void SetUpIBeam(BsFakeAccessors& a)
{
    a.shape = 20;
    a.Sections({{2, 0.4}, {4, 0.368}, {5, 0.2}, {10, 0.01}, {11, 0.016}, {16, 0.1}, {17, 0.1}, {18, 0.2},
                {19, 0.2}, {20, 5e-7}, {21, 2e-4}, {22, 2e-5}, {23, 0.012}});
    a.Material(1, 2.05e11);
    a.Material(2, 275e6);
    a.Values({{0, 100e3}, {1, 50e3}, {53, 5.0}, {54, 5.0}, {57, -2.0}, {58, -2.0}});
    a.memberLength = 5.0;
    a.def.SuppCondY = 0;
    a.def.SuppCondZ = 0;
}

class BsDriverTest : public ::testing::Test {
protected:
    BsDriverTest() { SetUpIBeam(in); }

    int Check() { return steeluk::CheckMember(in, in.def, r); }

    BsFakeAccessors in;
    CODE_Result r;
};

// Rejected shapes, and the shapes without a family: Status -2 stored (never the reset's 1), flag
// 0x8 and the reason, nothing else computed.
TEST_F(BsDriverTest, UnsupportedShapesStoreStatusMinusTwoWithFlag8)
{
    const SHORT shapes[] = {43, 55, 62, 74, 78, 81, 85, 87, 88, -1, 41, 45, 51, 56};
    for (SHORT shape : shapes) {
        in.shape = shape;
        r.Py = 123.0;  // the previous point's value
        EXPECT_EQ(Check(), steeluk::kStatusNotCheckable) << shape;
        EXPECT_EQ(r.Status, steeluk::kStatusNotCheckable) << shape;
        EXPECT_EQ(r.Flags, steeluk::kFlagUnsupportedShape) << shape;
        EXPECT_EQ(r.NotCheckableReason(), steeluk::kReasonUnsupportedShape) << shape;
        EXPECT_EQ(r.Py, 0.0) << shape;
        EXPECT_EQ(r.Ratio, 0.0) << shape;
    }
}

// The I bent about both axes (My 50, Mz 10 kNm, no axial force) with uniform moments along its
// segments (no end moments: every factor m is 1.0) and its flanges free over the 5 m span (type 2:
// LE = 1.0 L). py 275 N/mm2, class 1; the host gives no plastic moduli, so S = Z: Sy = 1e-3 m3.
// Capacities: McY = MeY = 275e6 * 1e-3 = 275 kNm, McZ = MeZ = 275e6 * 2e-5 / 0.1 = 55 kNm.
// Lateral: rz = (2e-5 / 0.012)^0.5 = 0.040825 m, lambda = 5 / rz = 122.47; u = (4 Sy^2 0.9 /
// (A^2 0.384^2))^0.25 = 0.64168; x = 0.566 * 0.384 * (0.012 / 5e-7)^0.5 = 33.671; v = 1 / (1 +
// 0.05 (122.47 / 33.671)^2)^0.25 = 0.88079; lambdaLT = 69.221; lambdaL0 = 0.4 (pi^2 E / py)^0.5 =
// 34.310; etaLT = 0.007 (69.221 - 34.310) = 0.24438; pE = pi^2 E / 69.221^2 = 422.26 N/mm2;
// phiLT = (275 + 1.24438 * 422.26) / 2 = 400.22; pb = pE py / (phiLT + (phiLT^2 - pE py)^0.5) =
// 190.32 N/mm2; Mb = 190.32 kNm.
// UFS: the corner |50 / 275 + 10 / 55| = 0.36364. UFB: the lateral 50 / 190.32 = 0.26271; the
// general corner rule over MeY, MeZ = 0.36364 (only where an axis buckles); the lateral general
// one 0.26271 + 0.18182 = 0.44453 governs, whether or not the beam buckles about z.
TEST_F(BsDriverTest, BeamBentAboutBothAxesTakesTheGeneralInteractions)
{
    struct Case {
        SHORT buckling;  // the support condition about both axes
        double general;
    };
    const Case cases[] = {{0, 0.363636}, {steeluk::kNoBucklingType, 0.0}};
    for (const Case& c : cases) {
        in.caseReal2 = 1.0;
        in.Values({{0, 0.0}, {2, 10e3}, {8, 50e3}, {24, 10e3}, {39, 50e3}});
        in.def.UppFlange = 2;
        in.def.LowFlange = 2;
        in.def.SuppCondY = c.buckling;
        in.def.SuppCondZ = c.buckling;
        EXPECT_EQ(Check(), steeluk::kStatusPassed) << c.buckling;
        EXPECT_EQ(r.ForceCase, 3);
        EXPECT_EQ(r.LengthLTKind, 1);
        EXPECT_NEAR(r.LengthLT, 5.0, 1e-12);
        EXPECT_NEAR(r.Mb, 190.3234e3, 0.5);
        EXPECT_NEAR(r.UfsMyMz, 0.363636, 1e-6);
        EXPECT_NEAR(r.UfbMy, 0.262711, 1e-5);
        EXPECT_NEAR(r.UfbNMyMz, c.general, 1e-6);
        EXPECT_NEAR(r.UfbNMyMzLT, 0.444529, 1e-5);
        EXPECT_EQ(r.GoverningLTB, 6);
        EXPECT_NEAR(r.Ratio, 0.444529, 1e-5);
    }
}

// A slender section no effective-section rule covers (shape 3, a plate of B/T 20 under N) and a
// circular hollow section beyond D/t 240 eps^2 (shape 34, 0.5 / 0.002 = 250): not checkable on
// their gross properties; the record keeps the flag that says why (0x200, 0x100).
TEST_F(BsDriverTest, SlenderSectionsBeyondTheRulesKeepTheirFlag)
{
    in.shape = 3;
    in.Sections({{2, 0.05}, {5, 0.2}, {10, 0.01}, {11, 0.01}});
    in.Value(1, 0.0);
    EXPECT_EQ(Check(), steeluk::kStatusNotCheckable);
    EXPECT_EQ(r.NotCheckableReason(), steeluk::kReasonNoEffectiveSection);
    EXPECT_EQ(r.Flags & steeluk::kFlagNoEffectiveSection, steeluk::kFlagNoEffectiveSection);

    in.shape = 34;
    in.Sections({{2, 0.5}, {5, 0.5}, {10, 0.002}, {11, 0.002}});
    EXPECT_EQ(Check(), steeluk::kStatusNotCheckable);
    EXPECT_EQ(r.NotCheckableReason(), steeluk::kReasonNoEffectiveSection);
    EXPECT_EQ(r.Flags & steeluk::kFlagSlenderFlangeRange, steeluk::kFlagSlenderFlangeRange);
    EXPECT_EQ(r.Flags & steeluk::kFlagNoEffectiveSection, 0);
}

// Made-up or missing data: each refuses the point with its own reason before any step.
TEST_F(BsDriverTest, DecisionCasesMakeThePointNotCheckable)
{
    struct Case {
        const char* what;
        void (*change)(BsFakeAccessors&);
        LONG reason;
    };
    const Case cases[] = {
        {"fy 0", [](BsFakeAccessors& a) { a.Material(2, 0.0); }, steeluk::kReasonInvalidMaterial},
        {"fy -275 MPa", [](BsFakeAccessors& a) { a.Material(2, -275e6); }, steeluk::kReasonInvalidMaterial},
        {"fy NaN", [](BsFakeAccessors& a) { a.Material(2, kNaN); }, steeluk::kReasonInvalidMaterial},
        {"E 0", [](BsFakeAccessors& a) { a.Material(1, 0.0); }, steeluk::kReasonInvalidMaterial},
        {"A NaN", [](BsFakeAccessors& a) { a.Section(23, kNaN); }, steeluk::kReasonInvalidSection},
        {"Iy 1e13", [](BsFakeAccessors& a) { a.Section(21, 1e13); }, steeluk::kReasonInvalidSection},
        {"deducted width NaN", [](BsFakeAccessors& a) { a.Section(14, kNaN); }, steeluk::kReasonInvalidSection},
        {"web plate depth 1e13", [](BsFakeAccessors& a) { a.Section(3, 1e13); }, steeluk::kReasonInvalidSection},
        {"web thickness 0", [](BsFakeAccessors& a) { a.Section(10, 0.0); }, steeluk::kReasonInvalidSection},
        {"flange thickness -0.016", [](BsFakeAccessors& a) { a.Section(11, -0.016); }, steeluk::kReasonInvalidSection},
        {"flagged Iz infinite",
         [](BsFakeAccessors& a) { a.SectionWithFlag(22, 1, std::numeric_limits<double>::infinity()); },
         steeluk::kReasonInvalidSection},
        {"My 1e300", [](BsFakeAccessors& a) { a.Value(1, 1e300); }, steeluk::kReasonInvalidForces},
        {"N NaN", [](BsFakeAccessors& a) { a.Value(0, kNaN); }, steeluk::kReasonInvalidForces},
        {"ratio limit 0", [](BsFakeAccessors& a) { a.caseReal2 = 0.0; }, steeluk::kReasonInvalidRatioLimit},
        {"ratio limit NaN", [](BsFakeAccessors& a) { a.caseReal2 = kNaN; }, steeluk::kReasonInvalidRatioLimit},
        {"ratio limit 1e13", [](BsFakeAccessors& a) { a.caseReal2 = 1e13; }, steeluk::kReasonInvalidRatioLimit},
        {"factor y NaN", [](BsFakeAccessors& a) { a.Value(57, kNaN); }, steeluk::kReasonInvalidBuckFactor},
        // A factor below 1e-6 (not exactly 0) would switch the axis off: made up.
        {"factor z 1e-13", [](BsFakeAccessors& a) { a.Value(58, 1e-13); }, steeluk::kReasonInvalidBuckFactor},
        {"host factor y -1e-7", [](BsFakeAccessors& a) { a.Value(57, -1e-7); }, steeluk::kReasonInvalidBuckFactor},
        {"segment z 0", [](BsFakeAccessors& a) { a.Value(54, 0.0); }, steeluk::kReasonBucklingLength},
    };
    for (const Case& c : cases) {
        BsFakeAccessors a;
        SetUpIBeam(a);
        c.change(a);
        CODE_Result record;
        EXPECT_EQ(steeluk::CheckMember(a, a.def, record), steeluk::kStatusNotCheckable) << c.what;
        EXPECT_EQ(record.Status, steeluk::kStatusNotCheckable) << c.what;
        EXPECT_EQ(record.NotCheckableReason(), c.reason) << c.what;
        EXPECT_EQ(record.Py, 0.0) << c.what;
        EXPECT_TRUE(steeluk::ResultsFinite(record)) << c.what;
    }
}

// Effective-length factors: the host's (ids 57, 58) unless below -1e-6, then the definition's,
// by magnitude; an axis off (factor 1.0) for a factor of exactly 0 or support condition 9 (one
// merely below 1e-6 is refused, above). A
// second moment of 1e-12 or less is no section (below), so it never switches an axis off.
TEST_F(BsDriverTest, EffectiveLengthFactorsAndAxes)
{
    struct Case {
        const char* what;
        double host;
        double coef;
        SHORT type;
        double flaggedIy;
        SHORT active;
        double factor;
    };
    const Case cases[] = {
        {"host 0.85", 0.85, 2.0, 0, 2e-4, 1, 0.85},
        {"host none: CoefY", -2.0, 0.7, 3, 2e-4, 1, 0.7},
        {"CoefY -1 (type 5 before the adjoining members): magnitude", -2.0, -1.0, 5, 2e-4, 1, 1.0},
        {"host 0: off", 0.0, 0.7, 0, 2e-4, 0, 1.0},
        {"type 9: off", 0.85, 0.7, 9, 2e-4, 0, 1.0},
    };
    for (const Case& c : cases) {
        in.Value(57, c.host);
        in.def.CoefY = c.coef;
        in.def.SuppCondY = c.type;
        in.SectionWithFlag(21, 1, c.flaggedIy);
        CODE_Result fresh;
        BsPoint p(in, in.def, fresh);
        steeluk::ReadPointData(p);
        steeluk::FixBucklingAxes(p);
        EXPECT_FALSE(p.Refused()) << c.what;
        EXPECT_EQ(fresh.BucklingY, c.active) << c.what;
        EXPECT_EQ(fresh.FactorY, c.factor) << c.what;
        EXPECT_EQ(p.BuckFactorY, c.factor) << c.what;
        // z: the host gives none, CoefZ 1.0 of the defaults.
        EXPECT_EQ(fresh.BucklingZ, 1) << c.what;
        EXPECT_EQ(fresh.FactorZ, 1.0) << c.what;
    }
}

// A second moment the host does not give (flagged or not, at or below 1e-12 m^4) would switch
// buckling about its axis off and pass a strut on its other axis: the point is not checkable.
// Just above 1 mm^4 the section stands and the axis buckles.
TEST_F(BsDriverTest, SecondMomentNotGivenIsNoSection)
{
    struct Case {
        const char* what;
        int id;
        int flag;
        double value;
        bool refused;
    };
    const Case cases[] = {
        {"flagged Iy 0", 21, 1, 0.0, true},          {"Iy 0", 21, 0, 0.0, true},
        {"flagged Iz 1e-13", 22, 1, 1e-13, true},    {"Iz 1e-12", 22, 0, 1e-12, true},
        {"Iz negative", 22, 0, -2e-5, true},         {"flagged Iz 2e-12 stands", 22, 1, 2e-12, false},
    };
    for (const Case& c : cases) {
        BsFakeAccessors a;
        SetUpIBeam(a);
        a.SectionWithFlag(c.id, c.flag, c.value);
        CODE_Result fresh;
        BsPoint p(a, a.def, fresh);
        steeluk::ReadPointData(p);
        steeluk::FixBucklingAxes(p);
        EXPECT_EQ(p.reason, c.refused ? steeluk::kReasonInvalidSection : LONG{0}) << c.what;
        if (!c.refused) {
            EXPECT_EQ(fresh.BucklingZ, 1) << c.what;
        }
    }
}

// An axis off needs no segment length; one that buckles does.
TEST_F(BsDriverTest, SegmentLengthOnlyForAnAxisThatBuckles)
{
    in.Value(53, 0.0);
    in.def.SuppCondY = 9;
    CODE_Result fresh;
    BsPoint p(in, in.def, fresh);
    steeluk::ReadPointData(p);
    steeluk::FixBucklingAxes(p);
    EXPECT_FALSE(p.Refused());
    in.def.SuppCondY = 0;
    CODE_Result second;
    BsPoint q(in, in.def, second);
    steeluk::ReadPointData(q);
    steeluk::FixBucklingAxes(q);
    EXPECT_EQ(q.reason, steeluk::kReasonBucklingLength);
}

// The first steps of the sequence on the I: family 4, force case 5 (N and My), py 275 N/mm2
// (16 mm thickest plate), epsilon 1.0, G 8e10, Zy = Iy / 0.2 = 1e-3 m3, Zz = Iz / 0.1 = 2e-4 m3;
// Aeff = A, SeffY = ZeffY = Zy; sigma N = N / A = 100e3 / 0.012 = 8.333e6 Pa.
TEST_F(BsDriverTest, FirstStepsOfTheSequence)
{
    BsPoint p(in, in.def, r);
    p.shape = in.shape;
    steeluk::ReadPointData(p);
    steeluk::RunChecks(p);
    EXPECT_FALSE(p.Refused());
    EXPECT_EQ(r.SectionFamily, 4);
    EXPECT_EQ(p.sectionGroup, 1);
    EXPECT_EQ(r.ForceCase, 5);
    EXPECT_NEAR(r.SigmaNc, 100e3 / 0.012, 1e-6);
    EXPECT_EQ(r.Py, 275e6);
    EXPECT_EQ(r.Epsilon, 1.0);
    EXPECT_EQ(r.ModulusE, 2.05e11);
    EXPECT_EQ(r.ModulusG, 8.0e10);
    EXPECT_NEAR(r.Zy, 1e-3, 1e-15);
    EXPECT_NEAR(r.Zz, 2e-4, 1e-15);
    EXPECT_EQ(r.Aeff, 0.012);
    EXPECT_EQ(r.SeffY, r.Zy);
    EXPECT_EQ(r.ZeffY, r.Zy);
    EXPECT_EQ(r.ZeffZ, r.Zz);
}

// Pure tension: force case 0 with its stress in SigmaNt.
TEST_F(BsDriverTest, PureTensionIsForceCaseZero)
{
    in.Values({{0, -120e3}, {1, 0.0}});
    BsPoint p(in, in.def, r);
    p.shape = in.shape;
    steeluk::ReadPointData(p);
    steeluk::RunChecks(p);
    EXPECT_EQ(r.ForceCase, 0);
    EXPECT_NEAR(r.SigmaNt, -1e7, 1e-6);
    EXPECT_EQ(r.SigmaNc, 0.0);
}

// After the steps: the limit slenderness above 0.1 N only, the stop status only when the case
// asks for it, no member buckling under tension (beyond 1e-6 N, as the force case counts it) or
// with both axes off, no lateral buckling without My (and no lateral ratio).
TEST_F(BsDriverTest, FlagsAfterTheSteps)
{
    struct Case {
        const char* what;
        double N;
        double My;
        SHORT activeY;
        SHORT activeZ;
        int stop;
        LONG flags;
        LONG status;
        double lateralRatio;  // mLT MLT / Mb formed from the lateral segment's moment
    };
    const Case cases[] = {
        {"N 0.1: no limit", 0.1, 5.0, 1, 1, 1, 0, 1, 0.0},
        {"N 0.2, lambda at the limit", 0.2, 5.0, 1, 1, 0, 0x1, 1, 0.0},
        {"the case stops on it", 0.2, 5.0, 1, 1, 1, 0x1, -1, 0.0},
        {"y off: z below the limit", 0.2, 5.0, 0, 1, 1, 0, 1, 0.0},
        {"tension, no moment", -5.0, 0.0, 1, 1, 0, 0x2 | 0x4 | 0x400, 1, 0.0},
        {"N -2e-6 is tension", -2e-6, 5.0, 1, 1, 0, 0x2, 1, 0.0},
        {"N -1e-6 is no axial force", -1e-6, 5.0, 1, 1, 0, 0, 1, 0.0},
        {"both axes off", 0.2, 5.0, 0, 0, 0, 0x2, 1, 0.0},
        {"My at 1e-6 counts as none", 0.2, 1e-6, 0, 1, 0, 0x4 | 0x400, 1, 0.0},
        {"no My, a lateral ratio from the segment", 0.2, 0.0, 0, 1, 0, 0, 1, 0.5},
    };
    in.caseReal1 = -150.0;  // its magnitude is the limit
    for (const Case& c : cases) {
        in.caseInt1 = c.stop;
        CODE_Result fresh;
        BsPoint p(in, in.def, fresh);
        p.forces.N = c.N;
        p.forces.My = c.My;
        fresh.BucklingY = c.activeY;
        fresh.BucklingZ = c.activeZ;
        fresh.UfbMy = c.lateralRatio;
        p.slendernessY = 150.0;
        p.slendernessZ = 120.0;
        fresh.LambdaY = 150.0;
        fresh.LambdaZ = 120.0;
        steeluk::FinishPoint(p);
        EXPECT_EQ(fresh.Flags, c.flags) << c.what;
        EXPECT_EQ(fresh.Status, c.status) << c.what;
        EXPECT_EQ(fresh.SlendernessY, 150.0) << c.what;
        EXPECT_EQ(fresh.SlendernessZ, 120.0) << c.what;
    }
}

}  // namespace
