/*
 * Runs members through NEN_Calc::CalculMember and checks what comes back in three places: the
 * return value, calc.Results and the host's records.State. A test changes the default
 * MemberRecords, hands them to the calculation, plants marks of an earlier calculation and then
 * calls CalculMember, so the marks show whether old results were kept, dropped or replaced. The
 * parameterised suites build their own calculation and records and compare state flags, the
 * buckling axes checked and MaxPointRatio. The last tests cover the answers given before any
 * records are handed over and the presentation object made from a finished calculation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modules/steelnl/nen_calc.h"
#include "modules/steelnl/nen_detailed_results.h"
#include "modules/steelnl/tests/member_records.h"

namespace {

constexpr LONG kFlag1 = CALC_ResultsState::kFlagSlendernessLimit;
constexpr LONG kFlag2 = CALC_ResultsState::kFlagNoLateralBuckling;
// Expected for zero axial force, for tension, and for a compressed member with neither buckling
// axis checked.
constexpr LONG kFlag4 = CALC_ResultsState::kFlagNoCompressionOrBuckling;
constexpr LONG kFlag10 = CALC_ResultsState::kFlagShapes135;
constexpr LONG kFlag8000 = CALC_ResultsState::kFlagUnsupportedShape;

class NenCalcTest : public ::testing::Test {
protected:
    // Results and state of an earlier calculation, which a refused member must leave alone.
    void MarkPreviousResults()
    {
        // The marks differ from what a refusal or a fresh calculation writes: class 2 becomes 0 or
        // 3, and the ratio 0.6 becomes 0.0 or a new value.
        calc.Results.SectionClass = 2;
        calc.Results.BucklingYChecked = 0;
        calc.Results.LineCount = 1;
        calc.Results.LineRatio[0] = 0.6;
        records.State.ResultCode = 1;
        records.State.CalcStatus = 5;
        records.State.ResultKind = 4;
        // Taken last, so the copy holds the marks set above; a mark added below this line would
        // make ExpectPreviousResults fail.
        previous = calc.Results;
    }

    void ExpectPreviousResults()
    {
        // The cast to the field base selects the field-by-field comparison, so a change in a field
        // that was not marked is caught too.
        EXPECT_TRUE(static_cast<const NEN_DataFields&>(calc.Results) == previous);
        EXPECT_EQ(records.State.ResultCode, 1);
        EXPECT_EQ(records.State.CalcStatus, 5);
        EXPECT_EQ(records.State.ResultKind, 4);
    }

    // A refused member: nothing of the previous results stands, the one stored line is the
    // message of the refusal, and ResultCode says not checkable.
    void ExpectRefusal(SHORT message)
    {
        EXPECT_EQ(calc.Results.LineCount, 1);
        EXPECT_EQ(calc.Results.LineStatus[0], -2);
        EXPECT_EQ(calc.Results.LineValue[0], message);
        EXPECT_EQ(calc.Results.LineRatio[0], 0.0);
        EXPECT_EQ(calc.Results.SectionClass, 0);
        EXPECT_EQ(calc.MaxPointRatio(), 0.0);
        // ResultCode moves from the marked 1 to -2, while CalcStatus and ResultKind keep the
        // marked 5 and 4: a refusal ends before those two are written.
        EXPECT_EQ(records.State.ResultCode, -2);
        EXPECT_EQ(records.State.CalcStatus, 5);
        EXPECT_EQ(records.State.ResultKind, 4);
    }

    NEN_Calc calc;
    // CalculMember writes its state into this object, so it has to stay alive through the call;
    // the loops below assign new contents to it in place, which keeps its address.
    MemberRecords records;
    NEN_ResultsData previous;
};

TEST_F(NenCalcTest, BeforeSetEnvironmentAnswersMinus2AndTouchesNothing)
{
    MarkPreviousResults();
    records.State.Flags = 0x20;
    EXPECT_EQ(calc.CalculMember(), -2);
    // Each call leaves out one of the three records. The lambdas capture by reference and so act
    // on the fixture's own calc and records.
    const std::function<void()> partial[] = {
        [&] { calc.SetEnvironment(nullptr, &records.Param, &records.State); },
        [&] { calc.SetEnvironment(&records.Definition, nullptr, &records.State); },
        [&] { calc.SetEnvironment(&records.Definition, &records.Param, nullptr); },
    };
    // All three calls go to the same calc. After the second one each record has been handed over
    // at least once, so -2 also shows that a null argument is not made good from an earlier call.
    for (const auto& hand : partial) {
        hand();
        EXPECT_EQ(calc.CalculMember(), -2);
    }
    // Without a complete environment even the flags stay as they were, unlike the refusals below,
    // which clear or replace them.
    EXPECT_EQ(records.State.Flags, 0x20);
    ExpectPreviousResults();
}

// Message 96: the host's profile test refused the section.
TEST_F(NenCalcTest, FailedProfileTestAnswersMinus2WithFlagsClearedAndItsMessage)
{
    const std::function<void(MemberRecords&)> failures[] = {
        [](MemberRecords& r) { r.Param.Profile.ShapeCode = 0; },
        [](MemberRecords& r) { r.Param.Profile.Area = 0.0; },
        [](MemberRecords& r) { r.Param.Profile.Area = -1e-3; },
    };
    for (const auto& fail : failures) {
        // Fresh records in each pass keep one failure from carrying over into the next.
        records = MemberRecords();
        fail(records);
        records.HandTo(calc);
        // Marking comes after HandTo, so the marks are what CalculMember finds when it starts.
        MarkPreviousResults();
        records.State.Flags = 0x7;
        EXPECT_EQ(calc.CalculMember(), -2);
        EXPECT_EQ(records.State.Flags, 0);
        // Unsupported stays 0 here and is 1 for an excluded shape, which lets the host tell the
        // two refusals apart although both answer -2.
        EXPECT_EQ(records.State.Unsupported, 0);
        ExpectRefusal(96);
    }
}

TEST_F(NenCalcTest, ForcedProfileTestFailureAnswersMinus2)
{
    records.HandTo(calc);
    MarkPreviousResults();
    records.State.Flags = 0x7;
    // The records are the default ones, which AcceptedMemberStartsAFreshCalculation gets through,
    // so only this object can cause the refusal. It needs a name: an unnamed temporary would be
    // destroyed at the semicolon, before CalculMember runs.
    const ForcedProfileTestFailure forced;
    EXPECT_EQ(calc.CalculMember(), -2);
    EXPECT_EQ(records.State.Flags, 0);
    ExpectRefusal(96);
}

// Message 26: the section type is not supported by the checks.
TEST_F(NenCalcTest, ExcludedShapesAreUnsupportedAndKeepNothingOfThePreviousResults)
{
    for (SHORT shape : kExcludedShapeCodes) {
        records = MemberRecords();
        records.Param.Profile.ShapeCode = shape;
        // Starting from another flag shows that the refusal replaces the flags: the result is
        // kFlag8000 alone, not kFlag8000 | kFlag4.
        records.State.Flags = kFlag4;
        records.HandTo(calc);
        MarkPreviousResults();
        EXPECT_EQ(calc.CalculMember(), -2) << shape;
        EXPECT_EQ(records.State.Flags, kFlag8000) << shape;
        EXPECT_EQ(records.State.Unsupported, 1) << shape;
        ExpectRefusal(26);
    }
}

// A fresh calculation of a valid member: the previous results are gone, and the member's lines
// are its checks. IPE 300 of S235, 5 m, 100 kN compression: Nc = 5380 × 235 = 1264300 N; about z
// NE = π² × 210000 × 6.04e6 / 5000² = 500744 N, λrel = √(1264300 / 500744) = 1.58898, curve b:
// k = 1 + 0.34 (λ − 0.2) + λ² = 3.99709, ω = (k − √(k² − 4λ²)) / (2λ²) = 0.311457, ratio
// 100000 / (1264300 × 0.311457) = 0.253952.
TEST_F(NenCalcTest, AcceptedMemberStartsAFreshCalculation)
{
    records.HandTo(calc);
    MarkPreviousResults();
    EXPECT_EQ(calc.CalculMember(), 1);
    EXPECT_EQ(records.State.ResultCode, 1);
    // Falls from the marked 5 to 0, which a refusal leaves untouched.
    EXPECT_EQ(records.State.CalcStatus, 0);
    EXPECT_EQ(records.State.ResultKind, 4);  // compression without bending
    EXPECT_EQ(records.State.Unsupported, 0);
    EXPECT_EQ(calc.Results.BucklingYChecked, 1);
    EXPECT_EQ(calc.Results.BucklingZChecked, 1);
    EXPECT_EQ(calc.Results.SectionClass, 3);  // elastic design: at least class 3
    // compression at the calculation point, flexural buckling about y and about z
    ASSERT_EQ(calc.Results.LineCount, 3);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(calc.Results.LineStatus[i], 0) << i;
    // Compression alone gives 100000 / 1264300 = 0.079, so buckling about z governs. The marked
    // ratio 0.6 would be larger than either and would show up here if its line had survived. The
    // tolerance is relative because the expected value is rounded to six digits.
    EXPECT_NEAR(calc.MaxPointRatio(), 0.253952, 0.253952 * 1e-5);
}

// One change to the default compressed member and the complete flag word it must give. The
// comparison is by equality, so an extra bit fails as surely as a missing one.
struct FlagCase {
    const char* name;
    void (*change)(MemberRecords&);
    LONG flags;
};

class NenCalcFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(NenCalcFlags, StateFlagsOfTheMember)
{
    NEN_Calc calc;
    MemberRecords records;
    records.State.Flags = 0x40;  // cleared by every calculation
    // Runs before HandTo and may touch any of the records, the state included, as the
    // stop-on-limit case does.
    GetParam().change(records);
    records.HandTo(calc);
    calc.CalculMember();
    EXPECT_EQ(records.State.Flags, GetParam().flags);
}

// Positive PointFx is compression and negative is tension. The trailing lambda turns each case
// name into part of the test name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, NenCalcFlags, ::testing::Values(
    FlagCase{"compressed", [](MemberRecords&) {}, 0},
    FlagCase{"no_axial_force", [](MemberRecords& r) { r.Param.Forces.PointFx = 0.0; }, kFlag4},
    FlagCase{"tension", [](MemberRecords& r) { r.Param.Forces.PointFx = -50.0; }, kFlag4},
    FlagCase{"buckling_about_y_only", [](MemberRecords& r) { r.Definition.CodeCalc.BucklingTypeZ = 11; }, 0},
    FlagCase{"no_buckling_checked",
             [](MemberRecords& r) {
                 // Each axis is ruled out by a different route, type 11 for y and a zero
                 // coefficient for z. With one axis left, as in the case before, the flag stays
                 // clear.
                 r.Definition.CodeCalc.BucklingTypeY = 11;
                 r.Definition.CodeCalc.BucklingCoefZ = 0.0;
             },
             kFlag4},
    FlagCase{"no_lateral_buckling", [](MemberRecords& r) { r.Definition.CodeCalc.LatBuckType = 12; }, kFlag2},
    FlagCase{"shape_3", [](MemberRecords& r) { r.Param.Profile.ShapeCode = 3; }, kFlag10},
    FlagCase{"shape_5_in_tension_without_lateral_buckling",
             [](MemberRecords& r) {
                 // Three independent conditions on one member: their bits are combined, and none
                 // suppresses another.
                 r.Param.Profile.ShapeCode = 5;
                 r.Param.Forces.PointFx = -1.0;
                 r.Definition.CodeCalc.LatBuckType = 12;
             },
             kFlag10 | kFlag4 | kFlag2},
    // The default limit 0.0 is no limit: a compressed member is not flagged, and the result
    // of a check that did not run stays.
    FlagCase{"limit_zero_stop_on_limit", [](MemberRecords& r) { r.State.SetStopOnLimit(true); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// y and z are the expected BucklingYChecked and BucklingZChecked, 1 for checked and 0 for left
// out.
struct BucklingCase {
    const char* name;
    void (*change)(MEMB_CodeCalcData&, PROF_ProfData&);
    SHORT y;
    SHORT z;
};

class NenCalcBucklingChecked : public ::testing::TestWithParam<BucklingCase> {};

TEST_P(NenCalcBucklingChecked, AxesWithoutCoefficientSecondMomentOrBucklingAreNotChecked)
{
    NEN_Calc calc;
    MemberRecords records;
    GetParam().change(records.Definition.CodeCalc, records.Param.Profile);
    records.HandTo(calc);
    calc.CalculMember();
    EXPECT_EQ(calc.Results.BucklingYChecked, GetParam().y);
    EXPECT_EQ(calc.Results.BucklingZChecked, GetParam().z);
}

INSTANTIATE_TEST_SUITE_P(Cases, NenCalcBucklingChecked, ::testing::Values(
    BucklingCase{"both", [](MEMB_CodeCalcData&, PROF_ProfData&) {}, 1, 1},
    BucklingCase{"coef_y_0", [](MEMB_CodeCalcData& m, PROF_ProfData&) { m.BucklingCoefY = 0.0; }, 0, 1},
    BucklingCase{"coef_y_below_1e_12", [](MEMB_CodeCalcData& m, PROF_ProfData&) { m.BucklingCoefY = 5e-13; }, 0, 1},
    BucklingCase{"coef_y_negative", [](MEMB_CodeCalcData& m, PROF_ProfData&) { m.BucklingCoefY = -1.0; }, 1, 1},
    BucklingCase{"iy_0", [](MEMB_CodeCalcData&, PROF_ProfData& p) { p.Iy = 0.0; }, 0, 1},
    BucklingCase{"type_y_11", [](MEMB_CodeCalcData& m, PROF_ProfData&) { m.BucklingTypeY = 11; }, 0, 1},
    BucklingCase{"coef_z_0", [](MEMB_CodeCalcData& m, PROF_ProfData&) { m.BucklingCoefZ = 0.0; }, 1, 0},
    BucklingCase{"iz_0", [](MEMB_CodeCalcData&, PROF_ProfData& p) { p.Iz = 0.0; }, 1, 0},
    BucklingCase{"type_z_11", [](MEMB_CodeCalcData& m, PROF_ProfData&) { m.BucklingTypeZ = 11; }, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RatioLine {
    SHORT point;
    SHORT status;
    double ratio;
};

// lines pairs a slot index with its contents; slots not listed keep their values from the
// constructor's reset.
struct RatioCase {
    const char* name;
    SHORT lineCount;
    std::vector<std::pair<std::size_t, RatioLine>> lines;
    double expected;
};

class NenCalcMaxPointRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(NenCalcMaxPointRatio, LargestRatioOfTheStoredCheckLinesOfTheMemberAndThePoint)
{
    NEN_Calc calc;
    calc.Results.LineCount = GetParam().lineCount;
    for (const auto& [index, line] : GetParam().lines) {
        calc.Results.LinePoint[index] = line.point;
        calc.Results.LineStatus[index] = line.status;
        calc.Results.LineRatio[index] = line.ratio;
    }
    // Exact equality is right here, since the answer is one of the stored ratios or 0.0 and no
    // arithmetic is done on it.
    EXPECT_EQ(calc.MaxPointRatio(), GetParam().expected);
}

// Ratios at points 0 and 3 count as they are. The limit for other points is strict: a ratio equal
// to 1.001f is ignored, and that float widens to about 1.00100005, so a double 1.001 lies just
// below it. Status -2 marks a message, whose ratio is skipped even at 22.0. The line count is held
// to the 75 slots: 80 reads up to slot 74, and -1 reads nothing and gives 0.0.
INSTANTIATE_TEST_SUITE_P(Cases, NenCalcMaxPointRatio, ::testing::Values(
    RatioCase{"none", 0, {}, 0.0},
    RatioCase{"member_and_point", 3, {{0, {0, 0, 0.5}}, {1, {3, 1, 0.8}}, {2, {0, 0, 0.7}}}, 0.8},
    // A line at the member's ends or span counts only where it fails the member (above 1.001f).
    RatioCase{"passing_other_points_ignored", 3, {{0, {0, 0, 0.5}}, {1, {1, 0, 0.9}}, {2, {2, 0, 1.001f}}}, 0.5},
    RatioCase{"failing_other_point_counts", 3, {{0, {0, 0, 0.5}}, {1, {2, 0, 1.1412}}, {2, {4, 0, 1.002}}}, 1.1412},
    RatioCase{"messages_ignored", 2, {{0, {0, -2, 22.0}}, {1, {3, 0, 0.4}}}, 0.4},
    RatioCase{"all_messages", 2, {{0, {0, -2, 30.0}}, {1, {3, -2, 44.0}}}, 0.0},
    RatioCase{"beyond_line_count", 2, {{0, {0, 0, 0.3}}, {2, {0, 0, 1.5}}}, 0.3},
    RatioCase{"negative_line_count", -1, {{0, {0, 0, 0.3}}}, 0.0},
    RatioCase{"count_above_75_reads_75", 80, {{0, {0, 0, 0.3}}, {74, {3, 0, 1.2}}}, 1.2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NenCalc, AnswersSlots12And13WithOneAndNoPresentationBeforeSetEnvironment)
{
    NEN_Calc calc;
    // The calls go through the interface, as the host makes them.
    COCAL_CalcInterface& host = calc;
    EXPECT_EQ(host.Slot12(), 1);
    EXPECT_EQ(host.Slot13(), 1);
    EXPECT_EQ(host.CreateDetailedResults(), nullptr);
    EXPECT_EQ(host.Slot14(), 0);
}

// The presentation keeps its own copies: the calculation object and the host's records may
// change or go while the host holds it.
TEST_F(NenCalcTest, PresentationAnswersFromItsOwnCopies)
{
    records.Definition.CodeCalc.CodeNumber = 12;
    records.Definition.CodeCalc.LatBuckType = 12;  // flag 2
    records.State.VerifKind = CALC_ResultsState::kMembersVerification;
    records.HandTo(calc);
    calc.CalculMember();
    // Set after CalculMember, which would overwrite them, and before CreateDetailedResults, which
    // copies them.
    calc.Results.LineCount = 1;
    calc.Results.LineRatio[0] = 0.75;
    // The caller owns the returned object, so it goes straight into a unique_ptr.
    std::unique_ptr<CALC_ResultsPresentationInterface> made(calc.CreateDetailedResults());
    ASSERT_TRUE(made);
    const LONG flags = records.State.Flags;
    // Guards the Warnings check below: with flags of 0, a presentation reading the cleared state
    // would pass as well.
    ASSERT_NE(flags & kFlag2, 0);
    records.State.Flags = 0;
    records.Definition.CodeCalc.CodeNumber = 0;
    calc.Results.Reset();

    // A reference cast throws std::bad_cast if the object is of another type, which fails the
    // test.
    auto& results = dynamic_cast<NEN_DetailedResults&>(*made);
    EXPECT_EQ(results.IsCOM(), 0);
    EXPECT_EQ(results.IsLimitStateUltimate(), 1);
    EXPECT_EQ(results.Warnings(), flags);
    EXPECT_EQ(results.Code(), 12);
    EXPECT_EQ(results.IsMembersVerif(), 1);
    EXPECT_EQ(results.IsManualVerif(), 0);
    EXPECT_EQ(results.Results.LineCount, 1);
    EXPECT_DOUBLE_EQ(results.Results.LineRatio[0], 0.75);
}

}  // namespace
