// The run of a timber check: the record it starts from, buckling lengths, the slenderness limit,
// the flags of the run, the governing ratio and status, and runs that stop (a host value that
// could not be read, data that cannot be designed with).
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_record_layout.h"
#include "common/timberfw/engine_profile.h"
#include "common/timberfw/tests/engine_run_fixture.h"
#include "host/objects/calc_params.h"
#include "host/objects/call_log.h"
#include "host/objects/forces_data.h"
#include "host/objects/member_data.h"
#include "host/objects/section_data.h"

namespace {

using timberfw::EC5_CalcRecord;

class EngineRunTest : public timberfwtest::EngineRunFixture {};

enum class HostObject { Forces, Member, Section, CalcParams };

host::CallLog& LogOf(host::MemberHostObjects& objects, HostObject object)
{
    switch (object) {
    case HostObject::Forces: return objects.forces->Log();
    case HostObject::Member: return objects.member->Log();
    case HostObject::Section: return objects.section->Log();
    case HostObject::CalcParams: break;
    }
    return objects.calcParams->Log();
}

// Without a member definition nothing runs: status 0 and the record as it was, FinalResults
// apart.
TEST_F(EngineRunTest, WithoutDefinitionTheRecordStays)
{
    Load("core_beam.json");
    Bind();
    engine_.BindMemberRecord(nullptr);
    engine_.GetResultsRecord().FinalResults = 1;
    engine_.GetResultsRecord().MaxRatio = 0.5;
    EXPECT_EQ(engine_.CalcEngine_Run(), 0);
    EXPECT_EQ(Record().FinalResults, 0);
    EXPECT_EQ(Record().MaxRatio, 0.5);
}

// An engine given a record layout starts each run by its reset, not the module's: the field it
// keeps survives the run, which the module's engine resets.
TEST_F(EngineRunTest, AnEngineOfAnotherLayoutResetsByIt)
{
    static constexpr timberfw::RecordKept kKeepSpare[] = {{.number = &EC5_CalcRecord::ReservedD13}};
    const timberfw::RecordLayout keeping{.fields = {}, .writeOrder = {}, .readOrder = {}, .starts = {}, .kept = kKeepSpare};
    timberfw::EC5_CalcEngine other(timberfw::ThisEngineProfile(), &keeping);
    Load("core_beam.json");
    Bind();
    timberfwtest::BindMemberObjects(other, objects_);
    other.BindMemberRecord(&definition_);
    engine_.GetResultsRecord().ReservedD13 = 5.0;
    other.GetResultsRecord().ReservedD13 = 5.0;
    const SHORT status = engine_.CalcEngine_Run();
    EXPECT_EQ(other.CalcEngine_Run(), status);
    EXPECT_EQ(Record().ReservedD13, 0.0);
    EXPECT_EQ(other.GetResultsRecord().ReservedD13, 5.0);
    EXPECT_EQ(other.GetResultsRecord().MaxRatio, Record().MaxRatio);
}

// Each run starts from the reset record: nothing of an earlier run survives.
TEST_F(EngineRunTest, EachRunStartsFromTheResetRecord)
{
    Load("core_beam.json");
    Run();
    EXPECT_GT(Record().RatioLatBuck, 0.0);
    Forces() = {0, 0, 15.0e3, 0, 0, 0};
    Run();
    EXPECT_EQ(Record().RatioLatBuck, 0.0);
    EXPECT_EQ(Record().SigMyd1, 0.0);
    EXPECT_EQ(Record().ForceCase, timberfw::kCaseNone);
}

// L = (end - start) * length factor, mu the host's coefficient or the definition's when the host's
// is negative, lef = mu * L; inactive (lef = L) without length, coefficient or with type 6. The
// square member's y segments: [0, 0.5] with 0.8 at point 0, [0.5, 1] with -1 at point 1; z: [0, 1]
// with 0.9.
TEST_F(EngineRunTest, BucklingLengthsAboutBothAxes)
{
    const struct {
        const char* name;
        std::size_t point;
        double lengthFactorY, coefY;
        SHORT typeY;
        double Ly, lefY;
        SHORT activeY;
    } cases[] = {
        // 0.5 * 6 = 3 m, 0.8 * 3 = 2.4 m
        {"host coefficient", 0, 6.0, 0.7, 0, 3.0, 2.4, 1},
        // host -1: the definition's 0.7 * 3 = 2.1 m
        {"host -1 takes CoefY", 1, 6.0, 0.7, 0, 3.0, 2.1, 1},
        // lengths are magnitudes: CoefY -0.7 gives 2.1 m
        {"negative CoefY", 1, 6.0, -0.7, 0, 3.0, 2.1, 1},
        {"CoefY 0 deactivates", 1, 6.0, 0.0, 0, 3.0, 3.0, 0},
        {"type 6", 0, 6.0, 0.7, 6, 3.0, 3.0, 0},
        {"no length", 0, 0.0, 0.7, 0, 0.0, 0.0, 0},
    };
    Load("core_square_section.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        definition_.LengthFactor = {c.lengthFactorY, 5.0, 0.0, 0.0};
        definition_.CoefY = c.coefY;
        definition_.CoefZ = 0.5;
        definition_.SuppCondY = c.typeY;
        definition_.SuppCondZ = 0;
        Run(c.point);
        const EC5_CalcRecord& r = Record();
        EXPECT_NEAR(r.BuckLy, c.Ly, 1e-12);
        EXPECT_NEAR(r.BuckLefy, c.lefY, 1e-12);
        EXPECT_EQ(r.BuckYActive, c.activeY);
        // z: 1.0 * 5 = 5 m with the host's 0.9: 4.5 m
        EXPECT_NEAR(r.BuckLz, 5.0, 1e-12);
        EXPECT_NEAR(r.BuckLefz, 4.5, 1e-12);
        EXPECT_EQ(r.BuckZActive, 1);
    }
}

// Without a second moment at the end section there is no buckling about that axis.
TEST_F(EngineRunTest, NoBucklingWithoutSecondMoment)
{
    Load("core_square_section.json");
    model_->section.properties[1].erase(22);  // Iz
    definition_.SuppCondY = definition_.SuppCondZ = 0;
    Run();
    EXPECT_EQ(Record().BuckYActive, 1);
    EXPECT_EQ(Record().BuckZActive, 0);
    EXPECT_EQ(Record().BuckLefz, 4.0);  // lef = L = 1.0 * 4
}

// Compression is N above 1e-12: a smaller N is no axial force, so no flexural buckling.
TEST_F(EngineRunTest, AxialForceBelowTheToleranceIsNoCompression)
{
    Load("core_square_section.json");
    definition_.SuppCondY = definition_.SuppCondZ = 0;
    Forces() = {5.0e-13, 0, 0, 0, 4.0e3, 0};
    Run();
    EXPECT_EQ(Record().ForceCase, timberfw::kCaseBendingY);
    EXPECT_TRUE(timberfw::HasFlag(Record().CheckFlags, timberfw::kFlagNoBuckling));
    Forces().axial = 2.0e-12;
    Run();
    EXPECT_EQ(Record().ForceCase, timberfw::kCaseAxialBendingY);
    EXPECT_FALSE(timberfw::HasFlag(Record().CheckFlags, timberfw::kFlagNoBuckling));
}

// Lateral buckling is off with LaterBuck 3 or without a moment about y.
TEST_F(EngineRunTest, LateralBucklingFlagOfTheRun)
{
    Load("core_square_section.json");
    const struct {
        const char* name;
        SHORT laterBuck;
        double My;
        bool off;
    } cases[] = {
        {"LaterBuck 3", 3, 4.0e3, true},
        {"no My", 0, 0.0, true},
        {"My below the tolerance", 0, 1.0e-13, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        definition_.LaterBuck = c.laterBuck;
        Forces() = {0, 0, 1.0e3, 0, c.My, 0};
        Run();
        EXPECT_EQ(timberfw::HasFlag(Record().CheckFlags, timberfw::kFlagNoLateralBuckling), c.off);
    }
}

// lambda y = mu * L / sqrt(Iy / A) = 1 * 4.6875 / sqrt(2^-14 / 2^-4) = 4.6875 / 0.03125 = 150, the
// host's limit (tests/data/core_slender_column.json). The limit binds only a member compressed
// by more than 0.001 N.
TEST_F(EngineRunTest, SlendernessLimitUnderAxialForce)
{
    Load("core_slender_column.json");
    definition_.LengthFactor = {4.6875, 4.6875, 0.0, 0.0};
    definition_.SuppCondY = definition_.SuppCondZ = 0;
    EXPECT_EQ(Run(), -3);
    EXPECT_EQ(Record().SlendernessExceeded, 1);
    Forces().axial = 0.001;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Record().SlendernessExceeded, 0);
}

// The run's status from the record: the ratio limit itself passes, a stopped run fails.
TEST_F(EngineRunTest, GoverningRatioAndStatus)
{
    EC5_CalcRecord& r = engine_.GetResultsRecord();
    const struct {
        const char* name;
        double EC5_CalcRecord::*ratio;
        double value, limit;
        SHORT slenderness, flags;
        SHORT status;
    } cases[] = {
        {"equal to the limit", &EC5_CalcRecord::RatioShearZ, 0.75, 0.75, 0, 0, 1},
        {"above the limit", &EC5_CalcRecord::RatioApexT90, 0.7500001, 0.75, 0, 0, 0},
        {"slenderness limit", &EC5_CalcRecord::RatioAxial, 0.5, 1.0, 1, 0, -3},
        {"stopped", &EC5_CalcRecord::RatioAxial, 0.5, 1.0, 0, timberfw::kFlagDesignDataInvalid, 0},
        {"stopped beats the slenderness", &EC5_CalcRecord::RatioAxial, 0.5, 1.0, 1, timberfw::kFlagFireSectionGone,
         0},
        {"a note does not stop", &EC5_CalcRecord::RatioTaper, 0.5, 1.0, 0, timberfw::kFlagNoLateralBuckling, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        r.Reset();
        r.*c.ratio = c.value;
        r.RatioCombinedBuck = 0.25;
        r.RatioLimit = c.limit;
        r.SlendernessExceeded = c.slenderness;
        r.CheckFlags = c.flags;
        EXPECT_EQ(engine_.ComputeGoverningRatio(), c.status);
        EXPECT_EQ(r.MaxRatio, c.value);
    }
}

// A ratio that is not finite never passes and never reaches the record.
TEST_F(EngineRunTest, RatioThatIsNotFiniteStopsTheRun)
{
    EC5_CalcRecord& r = engine_.GetResultsRecord();
    r.RatioShearY = 0.25;
    r.RatioTaper = std::numeric_limits<double>::quiet_NaN();
    r.RatioApexBend = std::numeric_limits<double>::infinity();
    EXPECT_EQ(engine_.ComputeGoverningRatio(), 0);
    EXPECT_EQ(r.RatioTaper, 0.0);
    EXPECT_EQ(r.RatioApexBend, 0.0);
    EXPECT_EQ(r.MaxRatio, 0.25);
    EXPECT_EQ(r.CheckFlags, timberfw::kFlagDesignDataInvalid);
}

// The allowed ratio is the host's; a host that binds no calculation parameters leaves the
// record's 1.0 (My = 9 kNm gives 0.9140625, see the strength checks).
TEST_F(EngineRunTest, AllowedRatioFromTheCalculationParameters)
{
    Load("core_beam.json");
    model_->calcParams->reals[2] = 0.9;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Record().RatioLimit, 0.9);
    model_->calcParams.reset();
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Record().RatioLimit, 1.0);
    EXPECT_EQ(Record().CheckFlags, timberfw::kFlagNoLateralBuckling | timberfw::kFlagNoBuckling);
}

// Framework B refuses no section kind: a kind without a rule of its own is a general section,
// km 1.0 and shear over 2/3 A (core beam: 15e3 / (2/3 * 0.02) = 1.125 MPa, 13.5 / 14.769231).
TEST_F(EngineRunTest, SectionKindWithoutRuleIsGeneralSection)
{
    Load("core_beam.json");
    model_->section.shapeIndex = 99;
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Record().Km, 1.0);
    EXPECT_NEAR(Record().TauZd, 1.125e6, 1e-6);
    EXPECT_NEAR(Record().MaxRatio, 0.9140625, 1e-12);
}

// A round section in fire design stops the run (0x80) before any section value is read: status
// 0 with a stopping bit, which the calculation object reports as -2.
TEST_F(EngineRunTest, FireDesignOfRoundSectionStops)
{
    Load("core_beam.json");
    model_->section.shapeIndex = 56;
    model_->calcParams->integers[3] = 1;
    Bind();
    objects_.section->Log().StartLogging();
    EXPECT_EQ(engine_.CalcEngine_Run(), 0);
    EXPECT_EQ(Record().CheckFlags, timberfw::kFlagFireRound);
    EXPECT_EQ(Record().MaxRatio, 0.0);
    EXPECT_EQ(objects_.section->Log().CountOf(host::SectionData::SlotGetProperty), 0);
}

// Tapered and curved checks are asked by DoVerify = 1 under a moment about y; only glued
// laminated timber outside fire design gets them. Another material cannot have them: the run
// stops before the checks (never a pass on the straight-member checks alone), in fire design too.
TEST_F(EngineRunTest, TaperedOrCurvedCheckFlags)
{
    const struct {
        const char* name;
        LONG materialKind, fire;
        double My;
        SHORT flag;
    } cases[] = {
        {"solid timber", 0, 0, 9.0e3, timberfw::kFlagTaperNotGlulam},
        {"third kind", 2, 0, 9.0e3, timberfw::kFlagTaperNotGlulam},
        {"solid timber in fire", 0, 1, 9.0e3, timberfw::kFlagTaperNotGlulam},
        {"solid timber, moment of -9 kNm", 0, 0, -9.0e3, timberfw::kFlagTaperNotGlulam},
        {"glulam in fire", 1, 1, 9.0e3, timberfw::kFlagTaperInFire},
        {"no moment", 0, 0, 0.0, 0},
        {"solid timber, moment of 1e-13", 0, 0, 1e-13, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("core_beam.json");
        model_->material.integers[1] = c.materialKind;
        model_->calcParams->integers[3] = c.fire;
        Forces().momentY = c.My;
        definition_.CodeData.CurveInts = {1, 0};
        definition_.Fire_resist = 0.5;
        Run();
        const SHORT taperFlags = timberfw::kFlagTaperNotGlulam | timberfw::kFlagTaperInFire;
        EXPECT_EQ(Record().CheckFlags & taperFlags, c.flag);
        const bool stopped = c.flag == timberfw::kFlagTaperNotGlulam;
        EXPECT_EQ(timberfw::RunStopped(Record().CheckFlags), stopped);
        if (stopped) {
            EXPECT_EQ(Record().ForceCase, timberfw::kCaseNone);
            EXPECT_EQ(Record().MaxRatio, 0.0);
        }
    }
}

// A host value that cannot be read stops the run: status 0, only bit 0x10, nothing computed kept.
TEST_F(EngineRunTest, FailedHostReadStopsTheRun)
{
    using host::CalcParams;
    using host::ForcesData;
    using host::MemberData;
    using host::SectionData;
    const struct {
        const char* name;
        HostObject object;
        int slot;
        int nth;  // 0: every call
    } cases[] = {
        {"axial force", HostObject::Forces, ForcesData::SlotGetAxialForce, 0},
        {"moment y", HostObject::Forces, ForcesData::SlotGetMomentY, 0},
        {"shear z", HostObject::Forces, ForcesData::SlotGetShearForceZ, 0},
        {"load-duration class", HostObject::Forces, ForcesData::SlotGetPointInfo, 0},
        {"buckling segment", HostObject::Forces, ForcesData::SlotGetSegment, 0},
        {"material datum", HostObject::Member, MemberData::SlotGetMaterialReal, 3},
        {"material kind", HostObject::Member, MemberData::SlotGetMaterialInt, 0},
        {"section kind", HostObject::Section, SectionData::SlotGetShapeIndex, 0},
        {"section property", HostObject::Section, SectionData::SlotGetProperty, 5},
        {"allowed ratio", HostObject::CalcParams, CalcParams::SlotGetCaseReal, 0},
        {"fire design asked", HostObject::CalcParams, CalcParams::SlotGetCaseInt, 0},
    };
    Load("core_beam.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bind();
        LogOf(objects_, c.object).FailCall(c.slot, c.nth, E_FAIL);
        EXPECT_EQ(engine_.CalcEngine_Run(), 0);
        const EC5_CalcRecord& r = Record();
        EXPECT_EQ(r.CheckFlags, timberfw::kFlagHostDataFailed);
        EXPECT_EQ(r.MaxRatio, 0.0);
        EXPECT_EQ(r.RatioLatBuck, 0.0);
        EXPECT_EQ(r.SigMyd1, 0.0);
        EXPECT_EQ(r.FmYd, 1.0);  // as reset
        EXPECT_EQ(r.ForceCase, timberfw::kCaseNone);  // no force case classified
    }
}

// A point that no buckling segment about y holds: the host cannot give the buckling length.
TEST_F(EngineRunTest, PointOutsideEveryBucklingSegmentStopsTheRun)
{
    Load("core_point_outside_segment.json");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Record().CheckFlags, timberfw::kFlagHostDataFailed);
    EXPECT_EQ(Record().MaxRatio, 0.0);
    EXPECT_EQ(engine_.GetErrorKind(), timberfw::kErrForceSet);
    EXPECT_EQ(engine_.GetErrorId(), 1);
}

}  // namespace
