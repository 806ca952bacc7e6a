// The framework-B test variant, made of data only, against woodeu's: its profile's slenderness
// threshold and case order change the checks a run makes, a check of its own in a force case's
// row and its steps (lateral buckling, size factors, shear, the tapered edge, the final
// deflections) replace the engine's, its layout changes the stream, and its key set has id 16
// and not id 20.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "common/modulecore/tests/stream_channels.h"
#include "common/timberfw/ec5_calc_engine.h"
#include "common/timberfw/ec5_calc_record_stream.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/ec5_curve_lists.h"
#include "common/timberfw/ec5_deflection_states.h"
#include "common/timberfw/engine_profile.h"
#include "common/timberfw/testing/member_check_setup.h"
#include "common/timberfw/testing/variant_module/variant_keys.h"
#include "common/timberfw/testing/variant_module/variant_layout.h"
#include "common/timberfw/testing/variant_module/variant_profile.h"
#include "common/timberfw/testing/variant_module/variant_steps.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"
#include "host/objects/member_host_objects.h"
#include "modules/woodeu/catalogue/eu5_catalogues.h"
#include "modules/woodeu/catalogue/eu5_record_layout.h"

namespace {

using timberfw::EC5_CalcEngine;
using timberfw::EC5_CalcRecord;

constexpr double kTolerance = 1e-4;

// One engine of each profile over the same member and definition.
class TimberVariantTest : public ::testing::Test {
protected:
    void Load(const std::string& file, double length)
    {
        definition_ = timberfwtest::CheckDefinition(length);
        objects_ = host::CreateMemberHostObjects(timberfwtest::LoadTestMember(file));
        for (EC5_CalcEngine* engine : {&woodeu_, &variant_}) {
            timberfwtest::BindMemberObjects(*engine, objects_);
            engine->BindUnits(units_.Get());
            engine->BindMemberRecord(&definition_);
        }
    }

    MEMB_Definition definition_;
    host::MemberHostObjects objects_;
    platform::ComPtr<host::UnitService> units_ = host::MakeHostObject<host::UnitService>();
    EC5_CalcEngine woodeu_;  // the test module's profile: woodeu's
    EC5_CalcEngine variant_{&timberfw_variant::VariantEngineProfile()};
};

// Solid timber (betac 0.2), lambda_rel 0.4: E0,05 7.4e9, fc0k 16e6, so sigma_cr = fc0k / 0.16 =
// 100e6 and lambda = pi sqrt(7.4e9 / 100e6) = pi sqrt(74).
//   woodeu (from 0.5): k = 0.5 (1 + 0.2 (0.4 - 0.5) + 0.16) = 0.57,
//     kc = 1 / (0.57 + sqrt(0.3249 - 0.16)) = 1.0245 -> 1.0
//   variant (from 0.3): k = 0.5 (1 + 0.2 (0.4 - 0.3) + 0.16) = 0.59,
//     kc = 1 / (0.59 + sqrt(0.3481 - 0.16)) = 1 / 1.023705 = 0.976844
TEST_F(TimberVariantTest, KcsImperfectionTermStartsAtTheProfilesSlenderness)
{
    const struct {
        const char* name;
        EC5_CalcEngine* engine;
        double k, kc;
    } cases[] = {{"woodeu", &woodeu_, 0.57, 1.0}, {"variant", &variant_, 0.59, 0.976844}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EC5_CalcRecord& r = c.engine->GetResultsRecord();
        c.engine->SetMaterialKind(timberfw::kSolidTimber);
        c.engine->Material().fc0k = 16.0e6;
        c.engine->Section().E005d = 7.4e9;
        r.LambdaY = std::numbers::pi * std::sqrt(74.0);
        r.BuckYActive = 1;
        c.engine->ComputeBucklingFactors();
        EXPECT_NEAR(r.LamRelY, 0.4, 1e-12);
        EXPECT_NEAR(r.Ky, c.k, 1e-12);
        EXPECT_NEAR(r.Kcy, c.kc, 1e-6);
    }
}

// Compression 100 kN, lambda_rel 0.4 about both axes: above the variant's 0.3, not above woodeu's
// 0.5. sigma_y1 8 MPa over fm,y,d 20 MPa = 0.4; sigma_c 3 MPa over kc,z 0.5 * fc,0,d 15 MPa = 0.4:
// candidate 0 = km 0.7 * 0.4 + 0.4 = 0.68.
TEST_F(TimberVariantTest, ColumnInteractionFromTheProfilesSlenderness)
{
    for (EC5_CalcEngine* engine : {&woodeu_, &variant_}) {
        EC5_CalcRecord& r = engine->GetResultsRecord();
        engine->SetPointForces({.N = 100.0e3, .My = 0.0, .Mz = 0.0});
        engine->SetKm(0.7);
        r.BuckYActive = r.BuckZActive = 1;
        r.LamRelY = r.LamRelZ = 0.4;
        r.FmYd = r.FmZd = 20.0e6;
        r.Fc0d = 15.0e6;
        r.SigN0d = 3.0e6;
        r.Kcy = 0.8;
        r.Kcz = 0.5;
        engine->Section().SigMyd1 = r.SigMyd1 = 8.0e6;
        engine->Section().SigMyd2 = r.SigMyd2 = -8.0e6;
        engine->FillCombinationStresses();
        engine->CheckStabilityY();
    }
    EXPECT_EQ(woodeu_.GetResultsRecord().RatioCombinedBuck, 0.0);
    EXPECT_NEAR(variant_.GetResultsRecord().RatioCombinedBuck, 0.68, 1e-12);
}

// The C24 beam-column of the whole checks (N 30 kN, My 4 kN m, force case 5, lambda_rel,y
// 0.88110, lambda_rel,z 1.7622, fc,0,d 12.923e6). woodeu checks bending, the cross-section
// combination (0.41972) and stability (0.68603). The variant checks stability, then bending
// alone: no cross-section combination. Its kc from 0.3:
//   y: k = 0.5 (1 + 0.2 * 0.58110 + 0.77634) = 0.94628, kc = 1 / (k + sqrt(k^2 - 0.77634)) = 0.77436
//   z: k = 0.5 (1 + 0.2 * 1.4622 + 3.10535) = 2.19889, kc = 0.28457
//   d_y = 1.5e6 / (0.77436 * 12.923e6) = 0.14989, d_z = 1.5e6 / (0.28457 * 12.923e6) = 0.40789
//   candidate 0 = 0.7 * 0.40625 + 0.40789 = 0.69227, the largest; it governs.
TEST_F(TimberVariantTest, TheProfilesCaseOrderAndThresholdChangeTheRun)
{
    Load("whole_beam_column.json", 3.0);
    ASSERT_EQ(woodeu_.CalcEngine_Run(), 1);
    ASSERT_EQ(variant_.CalcEngine_Run(), 1);
    const EC5_CalcRecord& eu = woodeu_.GetResultsRecord();
    const EC5_CalcRecord& va = variant_.GetResultsRecord();
    EXPECT_EQ(eu.ForceCase, timberfw::kCaseAxialBendingY);
    EXPECT_EQ(va.ForceCase, timberfw::kCaseAxialBendingY);
    EXPECT_NEAR(eu.RatioCombined, 0.41972, kTolerance);
    EXPECT_EQ(va.RatioCombined, 0.0);
    EXPECT_NEAR(eu.Kcy, 0.82506, kTolerance);
    EXPECT_NEAR(va.Kcy, 0.77436, kTolerance);
    EXPECT_NEAR(va.Kcz, 0.28457, kTolerance);
    EXPECT_NEAR(eu.RatioCombinedBuck, 0.68603, kTolerance);
    EXPECT_NEAR(va.RatioCombinedBuck, 0.69227, kTolerance);
    EXPECT_NEAR(va.MaxRatio, 0.69227, kTolerance);
}

// woodeu names no step of its own; the variant's holds every compressed edge.
TEST_F(TimberVariantTest, TheProfilesLateralBucklingStepReplacesTheEngines)
{
    EXPECT_EQ(woodeu_.Profile().steps.lateralBuckling, nullptr);
    EC5_CalcRecord& r = variant_.GetResultsRecord();
    r.KCrit = 0.5;
    variant_.RunLateralBuckling();
    EXPECT_EQ(r.KCrit, 1.0);
    EXPECT_TRUE(timberfw::HasFlag(r.CheckFlags, timberfw::kFlagNoLateralBuckling));
    EXPECT_EQ(r.LatMcrit, 0.0) << "the engine's own step did not run";
}

// The variant's check of its own in the row of case 5, lateral buckling with compression, over
// the beam-column above (lateral buckling off: kcrit 1.0): sigma_m,y / fm,y,d = 0.40625 and
// sigma_c / (kc,z fc,0,d) = 0.40789, so 0.40625^2 + 0.40789 = 0.57293 at either fibre. It does not
// govern (0.69227); woodeu's row has no such check.
TEST_F(TimberVariantTest, ACaseCheckOfTheModulesOwnRunsInItsRow)
{
    Load("whole_beam_column.json", 3.0);
    ASSERT_EQ(woodeu_.CalcEngine_Run(), 1);
    ASSERT_EQ(variant_.CalcEngine_Run(), 1);
    EXPECT_EQ(woodeu_.GetResultsRecord().RatioLatBuckComp, 0.0);
    EXPECT_NEAR(variant_.GetResultsRecord().RatioLatBuckComp, 0.57293, kTolerance);
    EXPECT_NEAR(variant_.GetResultsRecord().MaxRatio, 0.69227, kTolerance);
}

// ft,0,k 14 MPa, kmod 0.8, gammaM 1.3 (the definition's), k_ls 1.0, kh 1.0 (700 mm by 700 mm).
// Third family over L = 1 m: KlLength = 3^0.06 = exp(0.06 ln 3) = exp(0.0659167) = 1.068138, and
// ft,0,d is that much larger than woodeu's; L = 0.3 m: 10^0.06 = 1.1482, capped at 1.1. Glulam
// takes none.
TEST_F(TimberVariantTest, TheSizeFactorStepGivesTheLengthFactorTheTensionStrengthTakes)
{
    const struct {
        double length;
        SHORT kind;
        double kl;
    } cases[] = {{1.0, timberfw::kOtherMaterial, 1.068138}, {0.3, timberfw::kOtherMaterial, 1.1}, {1.0, timberfw::kGlulam, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Load("whole_beam_column.json", c.length);
        for (EC5_CalcEngine* engine : {&woodeu_, &variant_}) {
            engine->GetResultsRecord().Reset();
            engine->SetMaterialKind(c.kind);
            engine->Section().hostHEnd = engine->Section().hostBEnd = 0.7;
            engine->Material().ft0k = 14.0e6;
            engine->GetResultsRecord().Kmod = 0.8;
            engine->RunSizeFactors();
            engine->ComputeDesignValues();
        }
        const EC5_CalcRecord& eu = woodeu_.GetResultsRecord();
        const EC5_CalcRecord& va = variant_.GetResultsRecord();
        EXPECT_EQ(eu.KlLength, 1.0);
        EXPECT_NEAR(eu.Ft0d, 0.8 * 14.0e6 / 1.3, 1e-3);
        EXPECT_NEAR(va.KlLength, c.kl, 1e-6);
        EXPECT_NEAR(va.Ft0d / eu.Ft0d, c.kl, 1e-6);
    }
}

// tau_y 1 MPa with tau_tor,y 1.2 MPa over k_shape 1.2, tau_z 0.5 MPa with 0.6 MPa, fv,d 2 MPa:
// the variant (1 + 1) / 2 = 1.0 and (0.5 + 0.5) / 2 = 0.5; woodeu 1 / 2 and 0.5 / 2, and so an
// engine without a profile, which takes its own step.
TEST_F(TimberVariantTest, TheShearStepAddsTheTorsionStresses)
{
    EC5_CalcEngine none(nullptr);
    for (EC5_CalcEngine* engine : {&woodeu_, &variant_, &none}) {
        EC5_CalcRecord& r = engine->GetResultsRecord();
        r.TauYd = 1.0e6;
        r.TauTorYd = 1.2e6;
        r.TauZd = 0.5e6;
        r.TauTorZd = 0.6e6;
        r.KShape = 1.2;
        r.Fvd = 2.0e6;
        engine->RunShear();
    }
    EXPECT_NEAR(woodeu_.GetResultsRecord().RatioShearY, 0.5, 1e-12);
    EXPECT_NEAR(woodeu_.GetResultsRecord().RatioShearZ, 0.25, 1e-12);
    EXPECT_NEAR(variant_.GetResultsRecord().RatioShearY, 1.0, 1e-12);
    EXPECT_NEAR(variant_.GetResultsRecord().RatioShearZ, 0.5, 1e-12);
    EXPECT_NEAR(none.GetResultsRecord().RatioShearY, 0.5, 1e-12);
}

// A tapered edge at tan a = 0.1 compressed by My > 0, sigma_m,1 10 MPa, fm,y,d 20 MPa, fv,d 2 MPa,
// fc,90,d 2.5 MPa: (20 * 0.1 / 3)^2 = 0.444444, (20 * 0.01 / 2.5)^2 = 0.0064,
// k_m,alpha = 1 / sqrt(1.450844) = 0.830213 and the ratio 10 / (0.830213 * 20) = 0.602255.
// woodeu's own step checks both edges by the strength at an angle and leaves k_m,alpha at 1.0.
TEST_F(TimberVariantTest, TheTaperedBeamStepReplacesTheEdgeCheck)
{
    Load("whole_beam_column.json", 3.0);
    definition_.CodeData.CurveValues[timberfw::kCurveAngle] = std::atan(0.1);
    for (EC5_CalcEngine* engine : {&woodeu_, &variant_}) {
        EC5_CalcRecord& r = engine->GetResultsRecord();
        engine->SetPointForces({.N = 0.0, .My = 10.0e3, .Mz = 0.0});
        r.FmYd = 20.0e6;
        r.Fvd = 2.0e6;
        r.Fc90d = 2.5e6;
        r.Ft90d = 0.5e6;
        r.SigMyd1 = 10.0e6;
        engine->RunTaperedBeam();
    }
    const EC5_CalcRecord& eu = woodeu_.GetResultsRecord();
    const EC5_CalcRecord& va = variant_.GetResultsRecord();
    EXPECT_EQ(eu.KmAlf, 1.0);
    EXPECT_GT(eu.RatioTaperAlpha, 0.0);
    EXPECT_NEAR(va.KmAlf, 0.830213, 1e-6);
    EXPECT_NEAR(va.RatioTaper, 0.602255, 1e-6);
    EXPECT_EQ(va.RatioTaperAlpha, 0.0) << "the engine's own step ran";
}

// The creep combination of the deflection tests (CO2 = 1.35 G + 1.5 S at mid-span: G y 10 mm,
// z 2 mm, S y 8 mm, z 4 mm; service class 1, kdef 0.6 of G, S medium-term), without the initial
// deflections. The variant's kdef of S is 0.25 and its step takes its 2 mm precamber off:
//   final y = 1.35 * 1.6 * 0.010 + 1.5 * 1.25 * 0.008 - 0.002 = 0.0216 + 0.015 - 0.002 = 0.0346
//   final z = 1.35 * 1.6 * 0.002 + 1.5 * 1.25 * 0.004 - 0.002 = 0.00432 + 0.0075 - 0.002 = 0.00982
// and the instantaneous y 1.5 * 0.008 = 0.012 as woodeu's; woodeu's final y is 0.036.
TEST(TimberVariantDeflections, TheFinalDeflectionStepReplacesTheCombination)
{
    MEMB_Definition definition;
    definition.MemberLength = 10.0;
    definition.DeflFlagsY = definition.DeflFlagsZ = 0x5;
    definition.FinLimitY = definition.FinLimitZ = 200.0;
    definition.InstLimitY = definition.InstLimitZ = 300.0;
    definition.TimbClass = 1;
    const host::MemberHostObjects objects =
        host::CreateMemberHostObjects(timberfwtest::LoadTestMember("defl_creep_combination.json"));
    EC5_CalcEngine woodeu;
    EC5_CalcEngine variant{&timberfw_variant::VariantEngineProfile()};
    for (EC5_CalcEngine* engine : {&woodeu, &variant}) {
        timberfwtest::BindMemberObjects(*engine, objects);
        engine->BindMemberRecord(&definition);
        EXPECT_EQ(engine->RecalcForCase(), 1);
    }
    const timberfw::EC5_Messages& eu = woodeu.GetResultsRecord().Messages;
    const timberfw::EC5_Messages& va = variant.GetResultsRecord().Messages;
    EXPECT_NEAR(eu.DeflFinYLoad, 0.036, 1e-12);
    EXPECT_NEAR(va.DeflFinYLoad, 0.0346, 1e-12);
    EXPECT_NEAR(va.DeflFinZLoad, 0.00982, 1e-12);
    EXPECT_NEAR(va.DeflInstYLoad, 0.012, 1e-12);
    EXPECT_EQ(va.CaseTextFinY, "1.35(1+0.6)*1 + 1.5(1+0.25)*3");
}

// A step that forms the combination itself says which sums took a term and which it could not
// give their value: 10 mm in every sum at the first point, within L/200 = 50 mm final and L/300 =
// 33.3 mm instantaneous of the 10 m member, all four asked (0x5 about y and z). A sum without a
// term is 0 and said so, and the deflections pass; a sum without its value is not checkable, and
// the others are weighed: the largest ratio is still 10 / 33.3 = 0.3 of the instantaneous ones.
// A sum no combination gave whole holds nothing of them: 0.
template <unsigned Sums, unsigned Unfounded>
timberfw::DeflectionSumsGiven TenMillimetresGiving(EC5_CalcEngine&, timberfw::EC5_DeflectionPoints& points)
{
    timbercommon::DeflectionPoint& point = points[0];
    point.FinalY = point.FinalZ = point.InstantY = point.InstantZ = 0.010;
    return {.sums = Sums, .unfounded = Unfounded};
}

TEST(TimberVariantDeflections, TheStepTellsWhichSumsItGave)
{
    using timberfw::DeflectionBasis;
    struct Row {
        const char* name;
        timberfw::DeflectionStep step;
        int passed;
        DeflectionBasis finalY;
        DeflectionBasis instZ;
        double finalYLoad;
    };
    const Row rows[] = {
        {"all four sums", TenMillimetresGiving<0xFu, 0u>, 1, DeflectionBasis::Found, DeflectionBasis::Found, 0.010},
        {"no term to instantaneous z", TenMillimetresGiving<0x7u, 0u>, 1, DeflectionBasis::Found,
         DeflectionBasis::NoTerms, 0.010},
        {"final y without its value", TenMillimetresGiving<0xFu, 0x1u>, 0, DeflectionBasis::Unfounded,
         DeflectionBasis::Found, 0.0},
    };
    MEMB_Definition definition;
    definition.MemberLength = 10.0;
    definition.DeflFlagsY = definition.DeflFlagsZ = 0x5;
    definition.FinLimitY = definition.FinLimitZ = 200.0;
    definition.InstLimitY = definition.InstLimitZ = 300.0;
    definition.TimbClass = 1;
    const host::MemberHostObjects objects =
        host::CreateMemberHostObjects(timberfwtest::LoadTestMember("defl_creep_combination.json"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        timberfw::EngineProfile profile = timberfw_variant::VariantEngineProfile();
        profile.steps.finalDeflection = row.step;
        EC5_CalcEngine engine{&profile};
        timberfwtest::BindMemberObjects(engine, objects);
        engine.BindMemberRecord(&definition);
        EXPECT_EQ(engine.RecalcForCase(), row.passed);
        const EC5_CalcRecord& r = engine.GetResultsRecord();
        EXPECT_EQ(timberfw::HasFlag(r.CheckFlags, timberfw::kFlagDeflectionsUnfounded), row.passed == 0);
        EXPECT_EQ(timberfw::DeflectionBasisOf(r, timberfw::kCheckFinalY), row.finalY);
        EXPECT_EQ(timberfw::DeflectionBasisOf(r, timberfw::kCheckInstZ), row.instZ);
        EXPECT_NEAR(r.Messages.DeflFinYLoad, row.finalYLoad, 1e-12);
        EXPECT_NEAR(r.Messages.DeflInstZLoad, 0.010, 1e-12);
        EXPECT_NEAR(engine.MaxDeflectionRatio(), 0.3, 1e-12);
        EXPECT_EQ(engine.CheckDeflections(1.0, 1.0), row.passed);
    }
}

// A profile without governing ratios or without a profile at all never passes a member.
TEST_F(TimberVariantTest, NoGoverningRatiosOrNoProfileMakesNoCheck)
{
    Load("whole_beam_column.json", 3.0);
    timberfw::EngineProfile none = timberfw_variant::VariantEngineProfile();
    none.governingRatios = {};
    EC5_CalcEngine engine(&none);
    timberfwtest::BindMemberObjects(engine, objects_);
    engine.BindUnits(units_.Get());
    engine.BindMemberRecord(&definition_);
    EXPECT_EQ(engine.CalcEngine_Run(), 0);
    EXPECT_TRUE(timberfw::HasFlag(engine.GetResultsRecord().CheckFlags, timberfw::kFlagDefinitionInvalid));

    EC5_CalcEngine noProfile(nullptr);
    timberfwtest::BindMemberObjects(noProfile, objects_);
    noProfile.BindMemberRecord(&definition_);
    EXPECT_EQ(noProfile.CalcEngine_Run(), 0);
}

fuzzing::StreamContents WrittenBy(const timberfw::RecordLayout& layout, const EC5_CalcRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(timberfw::WriteResultsRecord(layout, record, stream.Get()), 1);
    return fuzzing::ContentsOf(stream.Get());
}

// The variant's starts reach its record; its stream holds its nine doubles (the governing ratio
// first) and four longs, woodeu's its 127 doubles.
TEST_F(TimberVariantTest, TheLayoutSetsTheRecordsStartsAndStream)
{
    Load("whole_beam_column.json", 3.0);
    ASSERT_EQ(variant_.CalcEngine_Run(), 1);
    EC5_CalcRecord record = variant_.GetResultsRecord();
    timberfw::ResetRecord(timberfw_variant::VariantRecordLayout(), record);
    EXPECT_EQ(record.KShape, 1.2);
    EXPECT_EQ(record.RatioLimit, 0.95);

    const EC5_CalcRecord& run = variant_.GetResultsRecord();
    const fuzzing::StreamContents variant = WrittenBy(timberfw_variant::VariantRecordLayout(), run);
    ASSERT_EQ(variant.doubleBits.size(), timberfw_variant::kVariantDoubles);
    EXPECT_EQ(variant.doubleBits.front(), hostexchange::Bits(run.MaxRatio));
    EXPECT_EQ(variant.longs, (std::vector<LONG>{timberfw::kCaseAxialBendingY, run.CheckFlags, 0, 0}));
    EXPECT_EQ(WrittenBy(woodeu::Eu5RecordLayout(), run).doubleBits.size(), 127u);
}

std::vector<std::string> ListedKeys(const modulecore::ParamKeyAccess<MEMB_Definition>& keys)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    EXPECT_EQ(keys.ListKeys(stream.Get()), 1);
    return fuzzing::ContentsOf(stream.Get()).strings;
}

TEST(TimberVariantKeys, TheVariantSupportsId16AndNot20)
{
    const auto& variant = timberfw_variant::VariantParamKeys();
    const auto& eu5 = *woodeu::Eu5Catalogues().paramKeys;
    EXPECT_EQ(variant.IsKeySupported(16), 1);
    EXPECT_EQ(variant.IsKeySupported(20), 0);
    EXPECT_EQ(eu5.IsKeySupported(16), 0);
    EXPECT_EQ(eu5.IsKeySupported(20), 1);
    const std::vector<std::string> listed = ListedKeys(variant);
    EXPECT_EQ(listed.size(), 4u);
    EXPECT_NE(std::ranges::find(listed, "LoadLevel"), listed.end());
    EXPECT_EQ(std::ranges::find(listed, "DistXY"), listed.end());
    const std::vector<std::string> eu5Listed = ListedKeys(eu5);
    EXPECT_NE(std::ranges::find(eu5Listed, "DistXY"), eu5Listed.end());
    EXPECT_EQ(std::ranges::find(eu5Listed, "LoadLevel"), eu5Listed.end());
}

}  // namespace
