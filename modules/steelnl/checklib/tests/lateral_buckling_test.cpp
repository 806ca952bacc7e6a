#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/steelnl/checklib/critical_moment.h"
#include "modules/steelnl/checklib/lateral_buckling.h"
#include "modules/steelnl/checklib/ltb_interval.h"
#include "modules/steelnl/checklib/tests/ltb_test_model.h"

namespace nenlib {
namespace {

// float32 carries about 7 digits: compare to 1e-5 relative.
void ExpectFloatNear(double expected, double actual, const std::string& what)
{
    EXPECT_NEAR(expected, actual, std::fabs(expected) * 1e-5 + 1e-7) << what;
}

TEST(LtbBracketFactor, WithLoadHeight)
{
    // C1 1.13, C2 0.45, k 500, l 5000, Lref 4000: t = π 500 / 5000 = 0.31415927;
    // √(1 + t² (1 + 0.45²)) = √(1 + 0.09869604 · 1.2025) = 1.05767764; + t · 0.45 = 0.14137167;
    // × 4000 · 1.13 π / 5000 = 2.83999976: C = 1.19904931 · 2.83999976 = 3.40529975.
    ExpectFloatNear(3.40529975, LtbBracketFactor(1.13f, 0.45f, 500.0f, 5000.0f, 4000.0f), "C");
}

TEST(LtbReductionFactor, PlateauUpToFourTenths)
{
    EXPECT_EQ(1.0f, LtbReductionFactor(1, 0.4f));
    EXPECT_EQ(1.0f, LtbReductionFactor(3, 0.2f));
    // Curve a at 0.41: k = 1 + 0.21 · 0.21 + 0.1681 = 1.2122;
    // ω = (1.2122 − √(1.2122² − 4 · 0.1681)) / (2 · 0.1681) = 0.31943534 / 0.3362 = 0.95013469.
    ExpectFloatNear(0.95013469, LtbReductionFactor(1, 0.41f), "omega");
}

TEST(IntervalMoments, SpanMomentsAndThePointsWithin)
{
    LtbTestModel t;
    // MA 1e7, MB −2e7 over 4000: M(2000) = −5e6. The mid-span points carry −1e6.
    t.Forces(1).My = 1e7f;
    t.Forces(2).My = -2e7f;
    t.Forces(3).My = t.Forces(4).My = -1e6f;
    float Mmax = 1.0f, Mmin = 1.0f;
    IntervalMoments(&t.context, &t.model, 1, 2, &Mmax, &Mmin);
    EXPECT_FLOAT_EQ(1e7f, Mmax);
    EXPECT_FLOAT_EQ(-5e6f, Mmin);
    // The second half has no positive moment: Mmax stays 0.
    IntervalMoments(&t.context, &t.model, 2, 2, &Mmax, &Mmin);
    EXPECT_FLOAT_EQ(0.0f, Mmax);
    EXPECT_FLOAT_EQ(-2e7f, Mmin);
    // A point moment beyond the span moments counts.
    t.Forces(3).My = 3e6f;
    IntervalMoments(&t.context, &t.model, 2, 2, &Mmax, &Mmin);
    EXPECT_FLOAT_EQ(3e6f, Mmax);
}

struct StatusCase {
    const char* what;
    void (*setUp)(LtbTestModel&);
    int16_t status;
};

TEST(EvaluateLateralBuckling, StatusBeforeTheCriticalMoment)
{
    const StatusCase cases[] = {
        {"rolled I", [](LtbTestModel&) {}, kLtbChecked},
        {"interval below 1 % of Lref", [](LtbTestModel& t) { t.model.Member.LtbLengthAtPoint = 39.0f; }, kLtbNotNeeded},
        {"no reference length", [](LtbTestModel& t) { t.model.Member.Work[kWorkLtbReference2] = 0.005f; },
         kLtbNotNeeded},
        // H / B = 2 and B / H = 0.5, both below 3.
        {"box 200 x 100", [](LtbTestModel& t) { t.SetBox(200.0f, 100.0f); }, kLtbNotNeeded},
        {"box 300 x 100", [](LtbTestModel& t) { t.SetBox(300.0f, 100.0f); }, kLtbChecked},
        {"bending about z alone", [](LtbTestModel& t) { t.model.Activity.BendingZ = 1; }, kLtbNotNeeded},
        {"bending about y and z",
         [](LtbTestModel& t) { t.model.Activity.BendingZ = t.model.Activity.BendingY = 1; }, kLtbChecked},
        {"channel", [](LtbTestModel& t) { t.Section().Type = 8; }, kLtbNotCheckable},
        // Lref / H = 900 / 200 = 4.5 < 5; 1000 / 200 = 5 is not.
        {"short span", [](LtbTestModel& t) { t.model.Member.Work[kWorkLtbReference2] = 900.0f; },
         kLtbCompressionChord},
        {"span of five depths", [](LtbTestModel& t) { t.model.Member.Work[kWorkLtbReference2] = 1000.0f; },
         kLtbChecked},
        // Welded 1000 x 200, tw 8, tf 10: H / tw = 125; x = 1000 · 10 · 1e12 / (200 · 8³ · 4000²)
        // = 6103.5 > 5000. Over 5000 mm x = 3906.3.
        {"welded slender web",
         [](LtbTestModel& t) {
             NLIB_Section& s = t.Section();
             s.H = 1000.0f, s.B = 200.0f, s.T1 = 8.0f, s.T2 = 10.0f, s.Fabrication = kFabricationWelded;
         },
         kLtbCompressionChord},
        {"welded slender web, longer",
         [](LtbTestModel& t) {
             NLIB_Section& s = t.Section();
             s.H = 1000.0f, s.B = 200.0f, s.T1 = 8.0f, s.T2 = 10.0f, s.Fabrication = kFabricationWelded;
             t.model.Member.Work[kWorkLtbReference2] = 5000.0f;
         },
         kLtbChecked},
    };
    for (const StatusCase& c : cases) {
        LtbTestModel t;
        t.SetEndMoments(2e7f, 2e7f);
        c.setUp(t);
        int16_t status = -1;
        EvaluateLateralBuckling(&t.context, &t.model, 1, 1, 1, 1, &status);
        EXPECT_EQ(c.status, status) << c.what;
        if (status != kLtbChecked) {
            EXPECT_EQ(1.0f, t.model.Member.LtbFactor) << c.what;
            EXPECT_EQ(-status, t.model.Results.LtbCurve) << c.what;
        } else {
            EXPECT_GT(t.model.Results.LtbCurve, 0) << c.what;
            EXPECT_EQ(26771, t.model.Results.LtbStandard) << c.what;
        }
    }
}

TEST(EvaluateLateralBuckling, EffectiveLengthBetweenBracings)
{
    // MA = 2e7, MB = 0. Two braced intervals of 2000: the first has ψ = 1e7 / 2e7 = 0.5,
    // 1.4 − 0.4 = 1.0 → 2000; the second ψ = 0 / 1e7 = 0, 1.4 → 2800. Over the whole span the ends
    // are forks and l = 4000 whatever ψ.
    const struct {
        int16_t intervals, interval;
        float psi, length;
    } cases[] = {{2, 1, 0.5f, 2000.0f}, {2, 2, 0.0f, 2800.0f}, {1, 1, 0.0f, 4000.0f}};
    for (const auto& c : cases) {
        LtbTestModel t;
        t.SetIntervals(c.intervals);
        t.SetEndMoments(2e7f, 0.0f);
        int16_t status = -1;
        EvaluateLateralBuckling(&t.context, &t.model, 1, c.interval, c.intervals, 1, &status);
        ASSERT_EQ(kLtbChecked, status);
        const std::string what = "interval " + std::to_string(c.interval) + " of " + std::to_string(c.intervals);
        ExpectFloatNear(c.psi, t.model.Results.LtbMomentRatio, what + " psi");
        ExpectFloatNear(c.length, t.model.Results.LtbEffectiveLength, what + " length");
    }
}

TEST(CheckLateralBuckling, ShortMemberIsNotChecked)
{
    LtbTestModel t;
    t.SetEndMoments(2e7f, 2e7f);
    t.model.Member.Length = 10.0f;
    int16_t status = -1;
    CheckLateralBuckling(&t.context, &t.model, &status);
    EXPECT_EQ(kLtbNotNeeded, status);
    EXPECT_EQ(-1, t.model.Results.LtbCurve);
    EXPECT_EQ(1.0f, t.model.Member.LtbFactor);
    EXPECT_EQ(0, t.model.CheckLineCount);
}

TEST(CheckLateralBuckling, CompactBoxIsNotChecked)
{
    LtbTestModel t;
    t.SetBox(200.0f, 100.0f);
    t.SetEndMoments(2e7f, 2e7f);
    int16_t status = -1;
    CheckLateralBuckling(&t.context, &t.model, &status);
    EXPECT_EQ(kLtbNotNeeded, status);
    EXPECT_EQ(-1, t.model.Results.LtbCurve);
    EXPECT_EQ(0, t.model.CheckLineCount);
}

TEST(CheckLateralBuckling, TypeWithoutTheCheckIsNotEvaluated)
{
    LtbTestModel t;
    t.Section().Type = 6;  // the lateral-buckling family applies, the check does not exist
    t.SetEndMoments(2e7f, 2e7f);
    int16_t status = -1;
    CheckLateralBuckling(&t.context, &t.model, &status);
    EXPECT_EQ(kLtbNotCheckable, status);
    EXPECT_EQ(-8, t.model.Results.LtbCurve);
    EXPECT_EQ(0, t.model.CheckLineCount);
}

// IPE 200-like rolled beam, S235, span 4000 with forks, uniform moment 2.5e7 N·mm:
//   G = 210000 / 2.6 = 80769.231; k = √(E Iz / (G It)) · H / 2 = √(2.6 · 1.424e6 / 6.98e4) · 100
//     = √53.042980 · 100 = 728.30612
//   ψ = 1: C1 = 1.75 − 1.05 + 0.3 = 1.0, C2 = 0; v = 1 (rolled); l = 4000
//   π k / l = 0.57201029; bracket = √(1 + 0.32719577) = 1.15203983
//   C = Lref C1 π / l · bracket = π · 1.15203983 = 3.61923986
//   √(E Iz G It) = √(2.9904e11 · 5.6376923e9) = 4.1059658e10
//   Mcr = 4.1059658e10 · 3.61923986 / 4000 = 3.7151188e7
//   Mu = 235 · 2.207e5 = 5.18645e7; λLT = √(5.18645e7 / 3.7151188e7) = √1.39603881 = 1.18154086
//   curve a: k' = 1 + 0.21 · 0.98154086 + 1.39603881 = 2.60216240
//   ω = (2.60216240 − √(6.77124915 − 5.58415524)) / 2.79207762 = 1.51262905 / 2.79207762 = 0.54175572
//   ratio = 2.5e7 / (5.18645e7 · 0.54175572) = 0.88974654; the line carries 0.88974654 · 1.0001.
TEST(CheckLateralBuckling, RolledBeamUnderUniformMomentByHand)
{
    LtbTestModel t;
    t.SetEndMoments(2.5e7f, 2.5e7f);
    int16_t status = -1;
    CheckLateralBuckling(&t.context, &t.model, &status);
    ASSERT_EQ(kLtbChecked, status);
    const NLIB_MemberResults& r = t.model.Results;
    ExpectFloatNear(728.30612, r.LtbTorsionParameter, "k");
    ExpectFloatNear(3.61923986, r.LtbC, "C");
    ExpectFloatNear(3.7151188e7, r.LtbCriticalMoment, "Mcr");
    ExpectFloatNear(1.18154086, r.LtbSlenderness, "lambda");
    ExpectFloatNear(0.54175572, t.model.Member.LtbFactor, "omega");
    ExpectFloatNear(0.54175572, t.model.Member.Work[kWorkLtbFactorMin], "omega min");
    ExpectFloatNear(1.0, t.model.Member.LtbC1, "C1");
    EXPECT_EQ(0.0f, t.model.Member.LtbC2);
    EXPECT_EQ(1, r.LtbCurve);
    EXPECT_EQ(9, r.LtbLoadCase);
    EXPECT_EQ(1.0f, r.LtbKred);
    ExpectFloatNear(1.0, r.LtbMomentRatio, "psi");
    ExpectFloatNear(4000.0, r.LtbEffectiveLength, "l");
    EXPECT_EQ(26771, r.LtbStandard);
    EXPECT_EQ(1, r.LtbGoverning.Interval[0]);
    EXPECT_EQ(1, r.LtbGoverning.Interval[1]);
    EXPECT_EQ(1, r.LtbGoverning.FirstPassInterval);
    EXPECT_EQ(1, r.LtbGoverning.LtbSide);  // MA + MB > 0
    EXPECT_EQ(2.5e7f, r.LtbGoverning.Moment);
    ASSERT_EQ(1, t.model.CheckLineCount);
    const NLIB_CheckLine& line = t.model.CheckLines[0];
    EXPECT_EQ(26771, line.Clause1);
    EXPECT_EQ(22231, line.Clause2);
    EXPECT_EQ(22483, line.Clause3);
    EXPECT_EQ(0, line.Status);
    ExpectFloatNear(0.88974654 * 1.0001, line.Ratio, "ratio");
}

// Two braced intervals of 2000 under the uniform moment 3e7 give equal ratios: the first is kept.
//   l = 2000 · min(max(1.4 − 0.8, 1), 1.4) = 2000; π k / l = 1.14402057;
//   bracket = √(1 + 1.30878307) = 1.51946802; C = 2π · 1.51946802 = 9.54709915
//   Mcr = 4.1059658e10 · 9.54709915 / 4000 = 9.8000156e7; λLT = √0.52922875 = 0.72748110
//   k' = 1 + 0.21 · 0.52748110 + 0.52922875 = 1.63999978
//   ω = (1.63999978 − √(2.68959928 − 2.11691500)) / 1.05845750 = 0.88323926 / 1.05845750 = 0.83446026
//   ratio = 3e7 / (5.18645e7 · 0.83446026) = 0.69317901
TEST(CheckLateralBuckling, EqualIntervalsKeepTheFirst)
{
    LtbTestModel t;
    t.SetIntervals(2);
    t.SetEndMoments(3e7f, 3e7f);
    int16_t status = -1;
    CheckLateralBuckling(&t.context, &t.model, &status);
    ASSERT_EQ(kLtbChecked, status);
    const NLIB_MemberResults& r = t.model.Results;
    EXPECT_EQ(1, r.LtbGoverning.Interval[0]);
    EXPECT_EQ(1, r.LtbGoverning.FirstPassInterval);
    ExpectFloatNear(0.83446026, t.model.Member.Work[kWorkLtbFactorMin], "omega min");
    ExpectFloatNear(9.8000156e7, r.LtbCriticalMoment, "Mcr");
    ASSERT_EQ(1, t.model.CheckLineCount);
    ExpectFloatNear(0.69317901 * 1.0001, t.model.CheckLines[0].Ratio, "ratio");
}

TEST(CheckLateralBuckling, TheWorstIntervalGoverns)
{
    // MA = 0, MB = 3e7: the second half carries the larger moments.
    LtbTestModel t;
    t.SetIntervals(2);
    t.SetEndMoments(0.0f, 3e7f);
    int16_t status = -1;
    CheckLateralBuckling(&t.context, &t.model, &status);
    ASSERT_EQ(kLtbChecked, status);
    EXPECT_EQ(2, t.model.Results.LtbGoverning.Interval[0]);
    ExpectFloatNear(3e7, t.model.Results.LtbGoverning.Moment, "moment");
    ExpectFloatNear(0.5, t.model.Results.LtbMomentRatio, "psi of the kept interval");
}

// Lref / H = 900 / 200 = 4.5: the compressed flange with a sixth of the web is checked as a column
// over the interval of 4000 mm (rolled, r = 0, so a plain tee), uniform moment 2e7, N = 0:
//   d = 8.5 + 183 / 6 = 39; Ac = 100 · 8.5 + 5.6 · 30.5 = 1020.8
//   ec = (850 · 4.25 + 170.8 · 23.75) / 1020.8 = 7.5127351; Ic = 8.5 · 100³ / 12 + 30.5 · 5.6³ / 12
//   = 708779.69; ic = √(Ic / Ac) = 26.350284
//   Nc = −2e7 / (200 − 2 · 7.5127351) = −108122.99
//   λc = (4000 / 26.350284) / (π √(210000 / 235)) = 1.6164010; curve c: k = 1 + 0.49 · 1.4164010
//   + 2.6127521 = 4.3067885, ω = 0.27962700; Nu ω = 1020.8 · 235 · 0.27962700 = 67079.163
//   ratio = 108122.99 / 67079.163 = 1.6118715
TEST(CheckLateralBuckling, ShortSpanByTheCompressionChord)
{
    LtbTestModel t;
    t.model.Member.Work[kWorkLtbReference1] = t.model.Member.Work[kWorkLtbReference2] = 900.0f;
    t.SetEndMoments(2e7f, 2e7f);
    int16_t status = -1;
    CheckLateralBuckling(&t.context, &t.model, &status);
    ASSERT_EQ(kLtbCompressionChord, status);
    EXPECT_EQ(-2, t.model.Results.LtbCurve);
    EXPECT_EQ(1.0f, t.model.Member.LtbFactor);
    ExpectFloatNear(1.6164010, t.model.Results.ChordSlenderness, "chord slenderness");
    ASSERT_EQ(3, t.model.CheckLineCount);
    for (int i = 0; i < 2; ++i) {
        const NLIB_CheckLine& note = t.model.CheckLines[i];
        EXPECT_EQ(kStatusMessage, note.Status);
        EXPECT_EQ(i == 0 ? 8.0f : 4.0f, note.Value);
        EXPECT_EQ(26770, note.Clause1);
        EXPECT_EQ(20057, note.Clause2);
        EXPECT_EQ(20106, note.Clause3);
    }
    const NLIB_CheckLine& line = t.model.CheckLines[2];
    EXPECT_EQ(26771, line.Clause1);
    EXPECT_EQ(22251, line.Clause2);
    EXPECT_EQ(22402, line.Clause3);
    EXPECT_EQ(1000.0f, line.Value);
    EXPECT_EQ(2, line.Status);
    ExpectFloatNear(108122.99, line.C1, "chord force");
    ExpectFloatNear(67079.163, line.C2, "chord resistance");
    ExpectFloatNear(1.6118715 * 1.0001, line.Ratio, "ratio");
}

// A chord without lever arm (depth 1 mm under a 10 mm flange: H − 2 ec < 0; Lref / H = 4 < 5
// sends it to the chord method) cannot be checked: the interval is one without lateral buckling
// to check, and no chord line or note is added.
TEST(CheckLateralBuckling, ChordWithoutLeverArmIsNotChecked)
{
    LtbTestModel t;
    t.model.Member.Work[kWorkLtbReference1] = t.model.Member.Work[kWorkLtbReference2] = 4.0f;
    t.Section().H = 1.0f;
    t.Section().T2 = 10.0f;
    t.SetEndMoments(2e7f, 2e7f);
    int16_t status = -1;
    CheckLateralBuckling(&t.context, &t.model, &status);
    EXPECT_EQ(kLtbNotNeeded, status);
    EXPECT_EQ(-1, t.model.Results.LtbCurve);
    EXPECT_EQ(0, t.model.CheckLineCount);
}

// The rolled beam by hand above under 5e7 instead of 2.5e7: the same ω, ratio 2 · 0.88974654. The
// moment exceeds Mel = 235 · 1.943e5 = 4.566e7, so the bracing spacing is checked: S235 gives
// (65 − 50 · 5e7 / 5.18645e7) iz = 16.8 iz, raised to 40 iz = 896 mm (iz 22.4) < 4000: group 1,
// status 5 and message 15 after the line.
TEST(CheckLateralBuckling, BracingSpacingExceededAddsItsMessage)
{
    LtbTestModel t;
    t.Section().Props[kPropRadiusZ] = 22.4f;
    t.SetEndMoments(5e7f, 5e7f);
    int16_t status = -1;
    CheckLateralBuckling(&t.context, &t.model, &status);
    ASSERT_EQ(kLtbBracingGroup1, status);
    ASSERT_EQ(2, t.model.CheckLineCount);
    EXPECT_EQ(22231, t.model.CheckLines[0].Clause2);
    ExpectFloatNear(2.0 * 0.88974654 * 1.0001, t.model.CheckLines[0].Ratio, "ratio");
    const NLIB_CheckLine& note = t.model.CheckLines[1];
    EXPECT_EQ(kStatusMessage, note.Status);
    EXPECT_EQ(15.0f, note.Value);
    EXPECT_EQ(26771, note.Clause1);
    EXPECT_EQ(22231, note.Clause2);
    EXPECT_EQ(22483, note.Clause3);
}

TEST(CheckLateralBuckling, NoTorsionConstantFailsInsteadOfNaN)
{
    // It = 0 leaves k and C unbounded: Mcr takes its floor of 0.01 N·mm and the check fails.
    LtbTestModel t;
    t.Section().Props[kPropIt] = 0.0f;
    t.SetEndMoments(2.5e7f, 2.5e7f);
    int16_t status = -1;
    CheckLateralBuckling(&t.context, &t.model, &status);
    EXPECT_EQ(0.01f, t.model.Results.LtbCriticalMoment);
    EXPECT_EQ(0.0f, t.model.Results.LtbTorsionParameter);
    EXPECT_EQ(0.0f, t.model.Results.LtbC);
    EXPECT_TRUE(std::isfinite(t.model.Member.LtbFactor));
    ASSERT_EQ(1, t.model.CheckLineCount);
    EXPECT_EQ(999.0f, t.model.CheckLines[0].Ratio);
}

}  // namespace
}  // namespace nenlib
