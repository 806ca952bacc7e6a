// The NS check driver of one point: the shape filter, the buckling factors and switches, the
// limit slenderness, the flags and the points that cannot be checked.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/steelno/calc/ns_driver.h"
#include "modules/steelno/calc/ns_point.h"
#include "modules/steelno/calc/ns_reasons.h"
#include "modules/steelno/calc/testing/ns_members.h"

namespace {

using steelno::CODE_Result;
using steelno::testing::NsFakeAccessors;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct DriverRun {
    int status;
    CODE_Result r;
};

// The IPE 200 with both buckling types fixed (0) and factor 1 at the point, after `set`.
template <class Set>
DriverRun RunPoint(Set set)
{
    NsFakeAccessors in;
    steelno::testing::SetIpe200(in);
    in.def.params.SuppCondY = in.def.params.SuppCondZ = 0;
    in.Values({{29, 3.0}, {30, 3.0}, {33, 1.0}, {34, 1.0}});
    in.memberLength = 3.0;
    set(in);
    DriverRun run{0, {}};
    run.status = steelno::CheckMember(in, in.def, run.r);
    return run;
}

// Shapes without a rule: Status -2 stored, flag 8, the reason, nothing computed.
TEST(NsDriver, UnsupportedShapesAreNotCheckable)
{
    for (SHORT shape : {43, 55, 62, 74, 78, 81, 85, 87, 88, -1}) {
        const DriverRun run = RunPoint([shape](NsFakeAccessors& in) {
            in.shape = shape;
            in.Value(0, 1e5);
        });
        EXPECT_EQ(run.status, -2) << shape;
        EXPECT_EQ(run.r.Status, -2) << shape;
        EXPECT_EQ(run.r.CheckFlags, steelno::kFlagUnsupportedShape) << shape;
        EXPECT_EQ(run.r.NotCheckableReason(), steelno::kReasonUnsupportedShape) << shape;
        EXPECT_EQ(run.r.ForceCase, -1) << shape;
        EXPECT_EQ(run.r.Fy, 0.0) << shape;
    }
    // Shapes around the rejected runs are checked.
    for (SHORT shape : {42, 44, 56, 61, 75, 77, 82, 84}) {
        EXPECT_NE(RunPoint([shape](NsFakeAccessors& in) { in.shape = shape; }).status, -2) << shape;
    }
}

// The host's factor at the point, the definition's where the host's is below -1e-6, each by its
// magnitude (-1 braced, -2 sway); an axis without factor or buckling type is off with factor
// 1.0 (one without stiffness is not checkable: ns_input_check_test.cpp).
TEST(NsDriver, BucklingFactorsAndSwitches)
{
    struct Case {
        const char* what;
        double hostY, coefY;
        SHORT typeY;
        double iyFlagged;
        SHORT activeY;
        double factorY;
    };
    const Case cases[] = {
        {"host factor", 0.7, 1.0, 0, 1943e-8, 1, 0.7},
        {"definition's factor", -1.0, 2.0, 0, 1943e-8, 1, 2.0},
        {"braced marker", -1.0, -1.0, 0, 1943e-8, 1, 1.0},
        {"sway marker", -1.0, -2.0, 0, 1943e-8, 1, 2.0},
        {"factor -1e-6 is the host's", -1e-6, 3.0, 0, 1943e-8, 1, 1e-6},
        {"no factor", 0.0, 1.0, 0, 1943e-8, 0, 1.0},
        {"no buckling type", 0.7, 1.0, 11, 1943e-8, 0, 1.0},
        {"points type", 0.7, 1.0, 13, 1943e-8, 1, 0.7},
    };
    for (const Case& c : cases) {
        const DriverRun run = RunPoint([&c](NsFakeAccessors& in) {
            in.Value(33, c.hostY);
            in.def.params.CoefY = c.coefY;
            in.def.params.SuppCondY = c.typeY;
            in.SectionWithFlag(21, 1, c.iyFlagged);
            in.Value(0, 1e4);
        });
        EXPECT_EQ(run.r.BuckActiveY, c.activeY) << c.what;
        EXPECT_EQ(run.r.BuckFactorY, c.factorY) << c.what;
        EXPECT_EQ(run.r.BuckActiveZ, 1) << c.what;
        EXPECT_EQ(run.r.BuckFactorZ, 1.0) << c.what;
    }
}

// SuppCondZ 11: no buckling about z, factor 1.0, and no limit flag from z even at a limit of 1.
TEST(NsDriver, NoBucklingTypeAboutZ)
{
    const DriverRun run = RunPoint([](NsFakeAccessors& in) {
        in.def.params.SuppCondY = 11;
        in.def.params.SuppCondZ = 11;
        in.Value(34, 0.5);
        in.Value(0, 1e4);
        in.caseReal1 = 1.0;
    });
    EXPECT_EQ(run.r.BuckActiveZ, 0);
    EXPECT_EQ(run.r.BuckFactorZ, 1.0);
    EXPECT_EQ(run.r.CheckFlags & steelno::kFlagSlendernessLimit, 0);
    EXPECT_EQ(run.r.CheckFlags & steelno::kFlagNoFlexuralBuckling, steelno::kFlagNoFlexuralBuckling);
}

// The limit slenderness applies above N = 0.1 N only; a limit of 1 is reached by every active
// axis, a negative one counts by its magnitude, and the case's stop option makes the status -1. A
// limit of 0 is none: nothing reaches it.
TEST(NsDriver, LimitSlendernessAtItsEdges)
{
    struct Case {
        double N, limit;
        int stop;
        bool flagged;
        int status;
    };
    const Case cases[] = {
        {0.1, 1.0, 1, false, 1}, {0.2, 1.0, 0, true, 1},   {0.2, 1.0, 1, true, -1},  {0.2, -1.0, 1, true, -1},
        {0.2, 0.0, 1, false, 1}, {0.2, -0.0, 1, false, 1}, {0.2, -1e9, 1, false, 1}, {0.2, 1e9, 1, false, 1},
    };
    for (const Case& c : cases) {
        const DriverRun run = RunPoint([&c](NsFakeAccessors& in) {
            in.Value(0, c.N);
            in.caseReal1 = c.limit;
            in.caseInt1 = c.stop;
        });
        EXPECT_EQ((run.r.CheckFlags & steelno::kFlagSlendernessLimit) != 0, c.flagged) << c.N << " " << c.limit;
        EXPECT_EQ(run.status, c.status) << c.N << " " << c.limit;
        EXPECT_EQ(run.r.Status, c.status) << c.N << " " << c.limit;
    }
}

// N = -100 kN alone: force case 0, N/A = -1e5/28.48e-4 = -3.511236e7 Pa as the tension stress,
// flags 2 (no flexural buckling) and 4 (no My).
TEST(NsDriver, PureTension)
{
    const DriverRun run = RunPoint([](NsFakeAccessors& in) { in.Value(0, -1e5); });
    EXPECT_EQ(run.r.ForceCase, 0);
    EXPECT_NEAR(run.r.SigmaNTension, -3.511236e7, 1e1);
    EXPECT_EQ(run.r.SigmaN, 0.0);
    EXPECT_EQ(run.r.CheckFlags, steelno::kFlagNoFlexuralBuckling | steelno::kFlagNoLateralBuckling);
}

// Forces all within 1e-6: case 8, no stress, and the point passes with a ratio of 0.
TEST(NsDriver, NoForces)
{
    const DriverRun run = RunPoint([](NsFakeAccessors& in) { in.Values({{0, 9e-7}, {1, -9e-7}, {2, 5e-7}}); });
    EXPECT_EQ(run.r.ForceCase, 8);
    for (double s : {run.r.SigmaN, run.r.SigmaNTension, run.r.SigmaMyTop, run.r.SigmaMzLeft, run.r.SigmaMyBottom,
                     run.r.SigmaMzRight})
        EXPECT_EQ(s, 0.0);
    EXPECT_EQ(run.r.Ratio, 0.0);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.r.CheckFlags & steelno::kFlagNoLateralBuckling, steelno::kFlagNoLateralBuckling);
}

// Data no check stands on: the point is not checkable, Status -2 stored with its reason, and the
// record reset but for the ratio limit.
TEST(NsDriver, DataThatCannotBeCheckedIsRefused)
{
    struct Case {
        const char* what;
        void (*set)(NsFakeAccessors&);
        LONG reason;
    };
    const Case cases[] = {
        {"gammaM1 0", [](NsFakeAccessors& in) { in.def.params.gammaM1 = 0.0; }, steelno::kReasonInvalidFactor},
        {"gammaM2 negative", [](NsFakeAccessors& in) { in.def.params.gammaM2 = -1.25; }, steelno::kReasonInvalidFactor},
        {"gammaM1 NaN", [](NsFakeAccessors& in) { in.def.params.gammaM1 = kNaN; }, steelno::kReasonInvalidFactor},
        {"no yield strength", [](NsFakeAccessors& in) { in.Material(2, 0.0); }, steelno::kReasonInvalidMaterial},
        {"modulus NaN", [](NsFakeAccessors& in) { in.Material(1, kNaN); }, steelno::kReasonInvalidMaterial},
        {"ratio limit 0", [](NsFakeAccessors& in) { in.caseReal2 = 0.0; }, steelno::kReasonInvalidRatioLimit},
        {"ratio limit NaN", [](NsFakeAccessors& in) { in.caseReal2 = kNaN; }, steelno::kReasonInvalidRatioLimit},
        {"load type 5", [](NsFakeAccessors& in) { in.def.params.LoadY = 5; }, codefw::kReasonStoredCode},
        {"buckling type 14", [](NsFakeAccessors& in) { in.def.params.SuppCondZ = 14; }, codefw::kReasonStoredCode},
        {"flange type -1", [](NsFakeAccessors& in) { in.def.params.UppFlange = -1; }, codefw::kReasonStoredCode},
        {"factor NaN", [](NsFakeAccessors& in) { in.Value(33, kNaN); }, steelno::kReasonInvalidBuckFactor},
        {"gammaM1 1e308", [](NsFakeAccessors& in) { in.def.params.gammaM1 = 1e308; }, steelno::kReasonInvalidFactor},
        {"ratio limit 1e13", [](NsFakeAccessors& in) { in.caseReal2 = 1e13; }, steelno::kReasonInvalidRatioLimit},
        {"ratio limit 1e-13", [](NsFakeAccessors& in) { in.caseReal2 = 1e-13; }, steelno::kReasonInvalidRatioLimit},
        // An axis asked for buckling with a made-up factor or length is never dropped; a host
        // factor of -9e-7 is the host's (not below -1e-6) and made up.
        {"factor -9e-7", [](NsFakeAccessors& in) { in.Value(33, -9e-7); }, steelno::kReasonBucklingLength},
        {"factor z 1e-9", [](NsFakeAccessors& in) { in.Value(34, 1e-9); }, steelno::kReasonBucklingLength},
        {"system length z 0", [](NsFakeAccessors& in) { in.Value(30, 0.0); }, steelno::kReasonBucklingLength},
        {"system length y -1e-13", [](NsFakeAccessors& in) { in.Value(29, -1e-13); }, steelno::kReasonBucklingLength},
        // No buckling curve for a compressed shape 41: alpha would be 0 and chi 1.
        {"compressed shape without a curve", [](NsFakeAccessors& in) { in.shape = 41; },
         steelno::kReasonNoBucklingCurve},
        {"relative length y, no member length",
         [](NsFakeAccessors& in) {
             in.def.Length[0] = -1.0;
             in.memberLength = 0.0;
         },
         codefw::kReasonRelativeLength},
        {"relative lateral-buckling base, no member length",
         [](NsFakeAccessors& in) {
             in.def.params.SuppCondZ = 11;
             in.def.params.LaterBuck = 1;
             in.def.Length[1] = -0.5;
             in.memberLength = 1e-12;
         },
         codefw::kReasonRelativeLength},
    };
    for (const Case& c : cases) {
        const DriverRun run = RunPoint([&c](NsFakeAccessors& in) {
            in.Values({{0, 1e5}, {1, 2e4}});
            in.caseReal2 = 0.9;
            c.set(in);
        });
        EXPECT_EQ(run.status, -2) << c.what;
        EXPECT_EQ(run.r.Status, -2) << c.what;
        EXPECT_EQ(run.r.NotCheckableReason(), c.reason) << c.what;
        EXPECT_EQ(run.r.Ratio, 0.0) << c.what;
        EXPECT_EQ(run.r.ForceCase, -1) << c.what;
    }
    // The load type of end moments with a transverse load (4) is a known code; a relative length
    // of an axis without buckling check asks for no member length.
    EXPECT_NE(RunPoint([](NsFakeAccessors& in) { in.def.params.LoadY = in.def.params.LoadZ = 4; }).status, -2);
    EXPECT_NE(RunPoint([](NsFakeAccessors& in) {
                  in.def.params.SuppCondY = 11;
                  in.def.Length = {-1.0, 4.0, 1.0, 1.0};
                  in.memberLength = 0.0;
              }).status,
              -2);
}

// Without calculation parameters the record's ratio limit (1.0) stands and no limit slenderness
// is checked.
TEST(NsDriver, NoCaseDataKeepsTheDefaults)
{
    const DriverRun run = RunPoint([](NsFakeAccessors& in) {
        in.hasCaseData = false;
        in.caseReal2 = 0.0;
        in.Value(0, 1e4);
    });
    EXPECT_EQ(run.r.RatioLimit, 1.0);
    EXPECT_EQ(run.r.CheckFlags & steelno::kFlagSlendernessLimit, 0);
    EXPECT_EQ(run.status, 1);
}

// Lengths of the definition: absolute when positive, -f times the member length, and a point
// refused where there is no member length to take f of.
TEST(NsDriver, ResolvedLengths)
{
    struct Case {
        double length, member, resolved;
        LONG reason;
    };
    const Case cases[] = {
        {2.5, 0.0, 2.5, 0}, {-1.0, 6.0, 6.0, 0}, {-0.5, 6.0, 3.0, 0},
        {-1.0, 0.0, 0.0, codefw::kReasonRelativeLength}, {-1.0, 1e-12, 0.0, codefw::kReasonRelativeLength},
        {-1.0, -6.0, 0.0, codefw::kReasonRelativeLength}, {kNaN, 6.0, 0.0, steelno::kReasonNotEvaluable},
    };
    for (const Case& c : cases) {
        NsFakeAccessors in;
        in.def.Length[1] = c.length;
        in.memberLength = c.member;
        CODE_Result r;
        steelno::NsPoint p(in, in.def, r);
        EXPECT_EQ(steelno::ResolvedLength(p, 2), c.resolved) << c.length << " " << c.member;
        EXPECT_EQ(p.reason, c.reason) << c.length << " " << c.member;
    }
}

}  // namespace
