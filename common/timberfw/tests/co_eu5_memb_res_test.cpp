// The member results object of the timber module: status, single values, deflection checks and
// their failures, over records loaded through the host's data stream.
#include <cmath>
#include <limits>
#include <string>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/memb_res_object_fixture.h"
#include "platform/com/bstr.h"

namespace timberfwtest {
namespace {

using timberfw::EC5_CalcRecord;

EC5_CalcRecord RecordOf(double maxRatio, double ratioLimit, SHORT slenderness = 0, SHORT flags = 0)
{
    EC5_CalcRecord record;
    record.MaxRatio = maxRatio;
    record.RatioLimit = ratioLimit;
    record.SlendernessExceeded = slenderness;
    record.CheckFlags = flags;
    return record;
}

LONG StatusOf(IQDsnMembRes* results, LONG which)
{
    LONG status = 99;
    EXPECT_EQ(results->GetStatus(which, &status), S_OK) << which;
    return status;
}

std::string CheckText(IQDsnMembRes* results, LONG check)
{
    platform::BStr text;
    EXPECT_EQ(results->GetCheckText(check, text.Out()), S_OK) << check;
    return text.ToUtf8();
}

using MembResStatus = MembResObjectTest;

// Status 0: a stopped run is not checked (-2) before the slenderness limit (-3) and before the
// ratio; the ratio passes up to the limit inclusive; a ratio that is no number never passes.
TEST_F(MembResStatus, StrengthStatusOfTheRecord)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double maxRatio, ratioLimit;
        SHORT slenderness, flags;
        LONG status;
    } cases[] = {
        {0.5, 1.0, 0, 0, 1},
        {1.0, 1.0, 0, 0, 1},
        {1.01, 1.0, 0, 0, 0},
        {0.9, 0.8, 0, 0, 0},
        {0.5, 1.0, 1, 0, -3},
        {3.0, 1.0, 1, 0, -3},
        {nan, 1.0, 0, 0, 0},
        {0.5, 1.0, 1, timberfw::kFlagFireRound, -2},
        {0.2, 1.0, 0, timberfw::kFlagDesignDataInvalid, -2},
        {0.2, 1.0, 0, timberfw::kFlagFireSectionGone, -2},
        {0.2, 1.0, 0, timberfw::kFlagHostDataFailed, -2},
        {0.2, 1.0, 0, timberfw::kFlagNoLateralBuckling, 1},  // a note, not a stop
    };
    for (const auto& c : cases) {
        platform::ComPtr<IQDsnMembRes> results = NewResults();
        LoadRecord(results.Get(), RecordOf(c.maxRatio, c.ratioLimit, c.slenderness, c.flags));
        EXPECT_EQ(StatusOf(results.Get(), 0), c.status) << c.maxRatio << ' ' << c.slenderness << ' ' << c.flags;
        EXPECT_EQ(StatusOf(results.Get(), 2), 1);
    }
}

TEST_F(MembResStatus, OtherStatusesFailAndLeaveTheOutValue)
{
    for (LONG which : {3, -1, 100}) {
        LONG status = 42;
        EXPECT_EQ(res_->GetStatus(which, &status), E_FAIL) << which;
        EXPECT_EQ(status, 42);
    }
    EXPECT_EQ(res_->GetStatus(0, nullptr), E_POINTER);
}

TEST_F(MembResStatus, SingleValuesOfTheRecord)
{
    EC5_CalcRecord record = RecordOf(0.75, 0.95);
    record.LambdaY = 81.5;
    record.LambdaZ = 120.25;
    LoadRecord(res_.Get(), record);
    const double expected[] = {81.5, 120.25, 0.75, 0.95};
    for (LONG which = 0; which < 4; ++which) {
        double value = -1.0;
        EXPECT_EQ(res_->GetResultValue(which, &value), S_OK);
        EXPECT_EQ(value, expected[which]) << which;
    }
    for (LONG which : {4, -1}) {
        double value = -7.0;
        EXPECT_EQ(res_->GetResultValue(which, &value), E_FAIL);
        EXPECT_EQ(value, -7.0);
    }
    EXPECT_EQ(res_->GetResultValue(0, nullptr), E_POINTER);
}

TEST_F(MembResStatus, FixedAnswers)
{
    LONG has = 0;
    EXPECT_EQ(res_->HasDetails(&has), S_OK);
    EXPECT_EQ(has, 1);
    EXPECT_EQ(res_->HasDetails(nullptr), E_POINTER);
    EXPECT_EQ(res_->Reserved10(0), E_FAIL);
}

// Deflection checks over a member of L = 4 m (the definition object's length).
class MembResDeflections : public MembResObjectTest {
protected:
    void Check(const MEMB_Definition& definition, const EC5_CalcRecord& record)
    {
        LoadRecord(res_.Get(), record);
        SetDefinition(definition);
    }

    LONG Active(LONG check)
    {
        LONG active = 99;
        EXPECT_EQ(res_->GetCheckActive(check, &active), S_OK) << check;
        return active;
    }
    double Ratio(LONG check)
    {
        double ratio = -99.0;
        EXPECT_EQ(res_->GetCheckRatio(check, &ratio), S_OK) << check;
        return ratio;
    }

    static EC5_CalcRecord CaseTexts()
    {
        EC5_CalcRecord record = RecordOf(0.5, 1.0);
        record.Messages.CaseTextFinY = "fin y";
        record.Messages.CaseTextInstY = "inst y";
        record.Messages.CaseTextDispX = "disp x";
        record.Messages.CaseTextFinZ = "fin z";
        record.Messages.CaseTextInstZ = "inst z";
        record.Messages.CaseTextDispY = "disp y";
        return record;
    }
};

// Both bits about y: L / 200 = 20 mm for both limits, or L / 300 = 13.33 mm for the instantaneous
// one. The larger magnitude governs, the final deflection on a tie.
TEST_F(MembResDeflections, CheckZeroTakesTheLargerOfFinalAndInstantaneous)
{
    const struct {
        double finLimit, instLimit;
        double fin, inst;
        double ratio;
        const char* text;
        LONG deflectionStatus;
    } cases[] = {
        {200.0, 200.0, 0.016, 0.024, 1.2, "inst y", 0},   // 16 / 20 = 0.8 against 24 / 20 = 1.2
        {200.0, 200.0, 0.016, 0.016, 0.8, "fin y", 1},    // equal: the final one
        {200.0, 200.0, 0.016, -0.016, 0.8, "fin y", 1},   // equal magnitudes: the final one
        {200.0, 200.0, 0.016, -0.024, -1.2, "inst y", 0}, // by magnitude, sign kept
        {200.0, 300.0, 0.010, 0.008, 0.6, "inst y", 1},   // 10 / 20 = 0.5 against 8 / 13.33 = 0.6
    };
    for (const auto& c : cases) {
        MEMB_Definition definition = PlainBeamDefinition();
        definition.DeflFlagsY = 0x1 | 0x4;
        definition.FinLimitY = c.finLimit;
        definition.InstLimitY = c.instLimit;
        EC5_CalcRecord record = CaseTexts();
        record.Messages.DeflFinY = c.fin;
        record.Messages.DeflInstY = c.inst;
        Check(definition, record);
        EXPECT_EQ(Active(0), 1);
        EXPECT_NEAR(Ratio(0), c.ratio, 1e-12) << c.fin << ' ' << c.inst;
        EXPECT_EQ(CheckText(res_.Get(), 0), c.text) << c.fin << ' ' << c.inst;
        EXPECT_EQ(StatusOf(res_.Get(), 1), c.deflectionStatus) << c.fin << ' ' << c.inst;
    }
}

// One bit of each check at a time: each check's ratio and case text, the others inactive.
TEST_F(MembResDeflections, EachCheckWithItsLimitAndText)
{
    const struct {
        SHORT flagsY, flagsZ;
        LONG check;
        LONG active;
        double ratio;
        const char* text;
    } cases[] = {
        {0x1, 0, 0, 1, 0.5, "fin y"},   // 10 mm over 4 / 200 = 20 mm
        {0x4, 0, 0, 1, 0.5, "inst y"},  // 5 mm over 4 / 400 = 10 mm
        {0, 0x1, 1, 1, 0.5, "fin z"},   // 8 mm over 4 / 250 = 16 mm
        {0, 0x4, 1, 1, 0.25, "inst z"}, // 4 mm over 4 / 250 = 16 mm
        {0x2, 0, 2, 2, 0.25, "disp x"}, // 10 mm over 4 / 100 = 40 mm
        {0, 0x2, 3, 2, 0.5, "disp y"},  // 40 mm over 4 / 50 = 80 mm
    };
    for (const auto& c : cases) {
        MEMB_Definition definition = PlainBeamDefinition();
        definition.DeflFlagsY = c.flagsY;
        definition.DeflFlagsZ = c.flagsZ;
        definition.FinLimitY = 200.0;
        definition.InstLimitY = 400.0;
        definition.FinLimitZ = 250.0;
        definition.InstLimitZ = 250.0;
        definition.DispLimitX = 100.0;
        definition.DispLimitY = 50.0;
        EC5_CalcRecord record = CaseTexts();
        record.Messages.DeflFinY = 0.010;
        record.Messages.DeflInstY = 0.005;
        record.Messages.DeflFinZ = 0.008;
        record.Messages.DeflInstZ = 0.004;
        record.Messages.DispX = 0.010;
        record.Messages.DispY = 0.040;
        Check(definition, record);
        for (LONG check = 0; check < 4; ++check) {
            const bool self = check == c.check;
            EXPECT_EQ(Active(check), self ? c.active : 0) << c.check << ' ' << check;
            EXPECT_NEAR(Ratio(check), self ? c.ratio : 0.0, 1e-12) << c.check << ' ' << check;
            EXPECT_EQ(CheckText(res_.Get(), check), self ? c.text : "") << c.check << ' ' << check;
        }
        EXPECT_EQ(StatusOf(res_.Get(), 1), 1);
    }
}

// With no check switched on the deflections pass whatever the record holds: inactive, empty,
// ratio 0.
TEST_F(MembResDeflections, NoActiveCheckPassesWithRatiosZero)
{
    MEMB_Definition definition = PlainBeamDefinition();
    definition.FinLimitY = definition.InstLimitY = definition.FinLimitZ = definition.InstLimitZ = 200.0;
    EC5_CalcRecord record = CaseTexts();
    record.Messages.DeflFinY = record.Messages.DeflInstY = record.Messages.DeflFinZ = 1.0;
    record.Messages.DeflInstZ = record.Messages.DispX = record.Messages.DispY = 1.0;
    Check(definition, record);
    for (LONG check = 0; check < 4; ++check) {
        EXPECT_EQ(Active(check), 0) << check;
        EXPECT_EQ(Ratio(check), 0.0) << check;
        EXPECT_EQ(CheckText(res_.Get(), check), "") << check;
    }
    EXPECT_EQ(StatusOf(res_.Get(), 1), 1);
}

// A check switched on whose limit L / n cannot be formed (n at or below 1e-12, or a member length
// of 0) cannot be evaluated: active, no ratio (E_FAIL with 0), and the deflections never pass.
TEST_F(MembResDeflections, ACheckAskedWithoutALimitIsActiveWithoutARatio)
{
    const struct {
        double n;
        double memberLength;
    } cases[] = {{0.0, 4.0}, {-100.0, 4.0}, {1e-13, 4.0}, {200.0, 0.0}};
    for (const auto& c : cases) {
        ASSERT_EQ(def_->PutMemberLength(c.memberLength), S_OK);
        MEMB_Definition definition = PlainBeamDefinition();
        definition.DeflFlagsY = 0x1;
        definition.FinLimitY = c.n;
        EC5_CalcRecord record = CaseTexts();
        record.Messages.DeflFinY = 0.01;
        Check(definition, record);
        EXPECT_NE(Active(0), 0) << c.n << ' ' << c.memberLength;
        double ratio = -99.0;
        EXPECT_EQ(res_->GetCheckRatio(0, &ratio), E_FAIL);
        EXPECT_EQ(ratio, 0.0);
        EXPECT_EQ(StatusOf(res_.Get(), 1), 0) << c.n << ' ' << c.memberLength;
    }
}

// A run that stopped made no deflection check: the deflections never pass.
TEST_F(MembResDeflections, AStoppedRunDoesNotPassItsDeflections)
{
    MEMB_Definition definition = PlainBeamDefinition();
    definition.DeflFlagsY = 0x1;
    definition.FinLimitY = 200.0;
    EC5_CalcRecord record = CaseTexts();
    record.CheckFlags = timberfw::kFlagFireSectionGone;
    record.Messages.DeflFinY = 0.001;
    Check(definition, record);
    EXPECT_EQ(StatusOf(res_.Get(), 0), -2);
    EXPECT_EQ(StatusOf(res_.Get(), 1), 0);
}

// A ratio at the ratio limit passes, above it fails; the limit is the record's, and above 1 the
// limit L/n holds (21 mm of 20 mm, 1.05, within 1.5 fails).
TEST_F(MembResDeflections, DeflectionStatusAgainstTheRatioLimit)
{
    const struct {
        double deflection, ratioLimit;
        LONG status;
    } cases[] = {{0.020, 1.0, 1}, {0.0201, 1.0, 0}, {0.010, 0.5, 1}, {0.0101, 0.5, 0}, {-0.024, 1.0, 0}, {0.021, 1.5, 0}};
    for (const auto& c : cases) {
        MEMB_Definition definition = PlainBeamDefinition();
        definition.DeflFlagsZ = 0x1;
        definition.FinLimitZ = 200.0;  // 20 mm
        EC5_CalcRecord record = CaseTexts();
        record.RatioLimit = c.ratioLimit;
        record.Messages.DeflFinZ = c.deflection;
        Check(definition, record);
        EXPECT_EQ(StatusOf(res_.Get(), 1), c.status) << c.deflection << ' ' << c.ratioLimit;
    }
}

TEST_F(MembResDeflections, OtherCheckNumbersFail)
{
    for (LONG check : {4, -1, 10}) {
        LONG active = 5;
        EXPECT_EQ(res_->GetCheckActive(check, &active), E_FAIL) << check;
        EXPECT_EQ(active, 0);
        double ratio = 5.0;
        EXPECT_EQ(res_->GetCheckRatio(check, &ratio), E_FAIL);
        EXPECT_EQ(ratio, 0.0);
        BSTR text = reinterpret_cast<BSTR>(1);
        EXPECT_EQ(res_->GetCheckText(check, &text), E_FAIL);
        EXPECT_EQ(text, reinterpret_cast<BSTR>(1));
    }
    EXPECT_EQ(res_->GetCheckActive(0, nullptr), E_POINTER);
    EXPECT_EQ(res_->GetCheckRatio(0, nullptr), E_POINTER);
    EXPECT_EQ(res_->GetCheckText(0, nullptr), E_POINTER);
}

}  // namespace
}  // namespace timberfwtest
