// Material factors, design values and the strength and shear checks of a timber check, worked by
// hand from the formulas: kmod by service and load-duration class, kh by material kind, the
// design strengths k_ls * kmod * kh * f_k / gammaM, and the ratios of each force case.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/modulecore/testing/fuzz/stream_input.h"
#include "common/timberfw/ec5_calc_record_stream.h"
#include "common/timberfw/ec5_check_flags.h"
#include "common/timbercommon/kmod_table.h"
#include "common/timberfw/tests/engine_run_fixture.h"
#include "host/objects/data_stream.h"
#include "host/objects/host_object.h"

namespace {

using timberfw::EC5_CalcRecord;

void ExpectClose(double actual, double expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected));
}

// Every double of the record as the results stream carries it.
void ExpectAllFinite(const EC5_CalcRecord& record)
{
    auto stream = host::CreateHostObject<host::DataStream>();
    ASSERT_EQ(timberfw::WriteResultsRecord(record, stream.Get()), 1);
    const auto bits = fuzzing::ContentsOf(stream.Get()).doubleBits;
    ASSERT_FALSE(bits.empty());
    for (std::size_t i = 0; i < bits.size(); ++i)
        EXPECT_TRUE(std::isfinite(std::bit_cast<double>(bits[i]))) << "D" << i + 1;
}

class StrengthCheckTest : public timberfwtest::EngineRunFixture {};

// Solid timber C24 beam 100 x 200 (tests/data/core_beam.json), service class 1, medium-term
// load, gammaM 1.3, no lateral buckling (LaterBuck 3), My = 9 kNm, Vz = 15 kN, N = 0:
//   kmod = 0.8; kh: h = 200 mm >= 150 gives 1.0, b = 100 mm gives (150/100)^0.2 = 1.0844718
//   sigma m,y,d = 9e3 * 0.1 / 6.6667e-5 = 13.5 MPa, fibre 2 -13.5 MPa
//   f m,y,d = 0.8 * 24 / 1.3 = 14.769231 MPa; ratio 13.5 / 14.769231 = 0.9140625
//   f m,z,d = 14.769231 * 1.0844718 = 16.016814 MPa; f t,0,d = 0.8 * 1.0844718 * 14 / 1.3 = 9.343141
//   f c,0,d = 0.8 * 21 / 1.3 = 12.923077; f v,d = f c,90,d = 0.8 * 2.5 / 1.3 = 1.538462;
//   f t,90,d = 0.8 * 0.5 / 1.3 = 0.307692 MPa
//   tau z,d = 15e3 / (2/3 * 0.02) = 1.125 MPa; ratio 1.125 / 1.538462 = 0.73125
//   Wy = 6.6667e-5 / 0.1 = 6.6667e-4 m3, Wz = 1.6667e-5 / 0.05 = 3.3333e-4 m3; km 0.7 (rectangle)
TEST_F(StrengthCheckTest, SolidTimberBeamInBendingAndShear)
{
    Load("core_beam.json");
    EXPECT_EQ(Run(), 1);
    const EC5_CalcRecord& r = Record();
    EXPECT_EQ(r.ForceCase, timberfw::kCaseBendingY);
    EXPECT_EQ(r.CheckFlags, timberfw::kFlagNoLateralBuckling | timberfw::kFlagNoBuckling);
    ExpectClose(r.Kmod, 0.8, "Kmod");
    ExpectClose(r.KhY, 1.0, "KhY");
    ExpectClose(r.KhZ, 1.0844717711976986, "KhZ");
    ExpectClose(r.KhT, 1.0844717711976986, "KhT");
    ExpectClose(r.Kls, 1.0, "Kls");
    ExpectClose(r.Km, 0.7, "Km");
    ExpectClose(r.FmYd, 14.769230769230769e6, "FmYd");
    ExpectClose(r.FmZd, 16.016813851535242e6, "FmZd");
    ExpectClose(r.Ft0d, 9.343141413395558e6, "Ft0d");
    ExpectClose(r.Fc0d, 12.923076923076923e6, "Fc0d");
    ExpectClose(r.Fvd, 1.5384615384615385e6, "Fvd");
    ExpectClose(r.FmAlphad, 1.5384615384615385e6, "FmAlphad");
    ExpectClose(r.Fc90d, 1.5384615384615385e6, "Fc90d");
    ExpectClose(r.Ft90d, 0.3076923076923077e6, "Ft90d");
    ExpectClose(r.SigMyd1, 13.5e6, "SigMyd1");
    ExpectClose(r.SigMyd2, -13.5e6, "SigMyd2");
    ExpectClose(r.SigMyGov, 13.5e6, "SigMyGov");  // equal fibres: the first
    ExpectClose(r.TauZd, 1.125e6, "TauZd");
    ExpectClose(r.Wy, 6.666666666666667e-4, "Wy");
    ExpectClose(r.Wz, 3.333333333333333e-4, "Wz");
    ExpectClose(r.RatioLatBuck, 0.9140625, "RatioLatBuck");
    ExpectClose(r.RatioShearZ, 0.73125, "RatioShearZ");
    EXPECT_EQ(r.RatioShearY, 0.0);
    EXPECT_EQ(r.RatioAxial, 0.0);
    EXPECT_EQ(r.RatioCombined, 0.0);
    ExpectClose(r.MaxRatio, 0.9140625, "MaxRatio");
    ExpectClose(engine_.GetMaxRatio(), 0.9140625, "GetMaxRatio");
}

TEST(KmodTableTest, ServiceAndLoadDurationClassesClampedToTheTable)
{
    const struct {
        int serviceClass, loadDurationClass;
        double kmod;
    } cases[] = {
        {3, 4, 0.7},   // short-term, service class 3
        {1, 0, 0.6},   // 0 reads as permanent
        {2, 1, 0.6},   {1, 3, 0.8}, {2, 5, 1.1}, {3, 1, 0.5}, {3, 2, 0.55}, {3, 3, 0.65}, {3, 5, 0.9},
        {1, -2, 0.6},  // below the table: permanent
        {1, 9, 1.1},   // above: instantaneous
        {0, 3, 0.8},   // service class below 1 reads class 1
        {7, 3, 0.65},  // above 3 reads class 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SC " << c.serviceClass << " LDC " << c.loadDurationClass);
        EXPECT_EQ(timbercommon::KmodOf(c.serviceClass, c.loadDurationClass), c.kmod);
    }
}

// The run takes the service class from the definition and the load-duration class from point
// item 8: service class 3, short-term (4): kmod 0.7; f m,y,d = 0.7 * 24 / 1.3 = 12.923077 MPa.
TEST_F(StrengthCheckTest, KmodOfTheDefinitionsServiceClassAndThePointsLoadDuration)
{
    Load("core_beam.json");
    model_->pointInfo[8] = 4;
    definition_.TimbClass = 3;
    Run();
    EXPECT_EQ(Record().Kmod, 0.7);
    ExpectClose(Record().FmYd, 12.923076923076923e6, "FmYd");
    definition_.TimbClass = 1;
    model_->pointInfo[8] = 0;  // load-duration class 0 reads as permanent, the safe side: 0.6
    Run();
    EXPECT_EQ(Record().Kmod, 0.6);
    // A service class or a load-duration class the table lacks is not clamped into it: the point
    // is not checkable.
    for (const auto& [serviceClass, durationClass] : {std::pair{0, 3}, {4, 3}, {1, 6}, {1, 99}}) {
        definition_.TimbClass = static_cast<SHORT>(serviceClass);
        model_->pointInfo[8] = durationClass;
        EXPECT_EQ(Run(), 0) << serviceClass << ' ' << durationClass;
        EXPECT_EQ(Record().CheckFlags, timberfw::kFlagDefinitionInvalid) << serviceClass << ' ' << durationClass;
    }
}

// kh = (reference / dimension)^exponent below the reference, up to the limit; dimensions of the
// end section in mm.
TEST_F(StrengthCheckTest, SizeFactorByMaterialKind)
{
    const struct {
        const char* name;
        SHORT kind;
        double b, h, khY, khZ, khT;
    } cases[] = {
        // (150/100)^0.2 = 1.0844718
        {"solid, h 100", 0, 0.2, 0.1, 1.0844717711976986, 1.0, 1.0844717711976986},
        // (150/40)^0.2 = 1.3026 limited to 1.3
        {"solid, h 40", 0, 0.2, 0.04, 1.3, 1.0, 1.3},
        {"solid, h 150", 0, 0.2, 0.15, 1.0, 1.0, 1.0},
        // (600/160)^0.2 = 1.3026 limited to 1.15; tension from the smaller 160 mm
        {"glulam 160 x 600", 1, 0.16, 0.6, 1.0, 1.15, 1.15},
        // (300/200)^0.15 = 1.0627074
        {"third kind, h 200", 2, 0.3, 0.2, 1.062707361156803, 1.0, 1.062707361156803},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.GetResultsRecord().Reset();
        engine_.SetMaterialKind(c.kind);
        engine_.Section().hostBEnd = c.b;
        engine_.Section().hostHEnd = c.h;
        engine_.ComputeSizeFactorKh();
        ExpectClose(Record().KhY, c.khY, "KhY");
        ExpectClose(Record().KhZ, c.khZ, "KhZ");
        ExpectClose(Record().KhT, c.khT, "KhT");
    }
}

// 200 x 200 section (tests/data/core_square_section.json), kh 1.0 on both axes, so
// f m,y,d = f m,z,d = 0.8 * 24 / 1.3 = 14.769231 MPa; My = 4 kNm, Mz = -8 kNm:
// sigma y = +-3 MPa, sigma z fibre 1 = +6 MPa, fibre 2 -6 MPa. Candidates 0 (z1 + 0.7 y1) and
// 6 (z2 + 0.7 y2) are both |6 + 2.1| / 14.769231 = 0.5484375; the first of them is kept.
TEST_F(StrengthCheckTest, BiaxialBendingKeepsTheFirstOfEqualLargestCandidates)
{
    Load("core_square_section.json");
    Forces() = {0, 0, 0, 0, 4.0e3, -8.0e3};
    EXPECT_EQ(Run(), 1);
    const EC5_CalcRecord& r = Record();
    EXPECT_EQ(r.ForceCase, timberfw::kCaseBiaxial);
    EXPECT_EQ(r.GovernIndex, 0);
    EXPECT_EQ(r.CombinedIndex, 0);
    ExpectClose(r.RatioCombined, 0.5484375, "RatioCombined");
    ExpectClose(r.SigMyGov, 3.0e6, "SigMyGov");
    ExpectClose(r.SigMzGov, 6.0e6, "SigMzGov");
    ExpectClose(r.RatioLatBuck, 0.203125, "RatioLatBuck");  // 3 / 14.769231
    ExpectClose(r.MaxRatio, 0.5484375, "MaxRatio");
}

// Case 5 in tension, N = -10 kN, My = 2 kNm on the 200 x 200 section:
//   sigma N = -10e3 / 0.04 = -0.25 MPa; f t,0,d = 0.8 * 14 / 1.3 = 8.615385 MPa (kh 1.0)
//   a = -0.25 / 8.615385 = -0.0290179; sigma y = +-1.5 MPa, 1.5 / 14.769231 = 0.1015625
//   candidates |0.1015625 - 0.0290179| = 0.0725446 and |-0.1015625 - 0.0290179| = 0.1305804:
//   the fibre whose bending stress is negative governs.
TEST_F(StrengthCheckTest, TensionWithBendingGovernedByTheFibreInTension)
{
    Load("core_square_section.json");
    Forces() = {-10.0e3, 0, 0, 0, 2.0e3, 0};
    EXPECT_EQ(Run(), 1);
    const EC5_CalcRecord& r = Record();
    EXPECT_EQ(r.ForceCase, timberfw::kCaseAxialBendingY);
    EXPECT_TRUE(timberfw::HasFlag(r.CheckFlags, timberfw::kFlagNoBuckling));
    EXPECT_EQ(r.CombinedIndex, 1);
    ExpectClose(r.RatioCombined, 0.13058035714285715, "RatioCombined");
    ExpectClose(r.SigMyGov, -1.5e6, "SigMyGov");
    ExpectClose(r.RatioLatBuck, 0.1015625, "RatioLatBuck");
    EXPECT_EQ(r.RatioCombinedBuck, 0.0);
    ExpectClose(r.MaxRatio, 0.13058035714285715, "MaxRatio");
}

// Compression with bending: a = (sigma N / f c,0,d)^2. N = 40 kN, Mz = 4 kNm on 200 x 200:
//   sigma N = 1 MPa, f c,0,d = 0.8 * 21 / 1.3 = 12.923077, a = (1 / 12.923077)^2 = 0.0059879
//   sigma z fibre 1 = -3 MPa, fibre 2 +3: |-0.203125 + a| = 0.1971371, |0.203125 + a| = 0.2091129
TEST_F(StrengthCheckTest, CompressionWithBendingSquaresTheAxialTerm)
{
    Load("core_square_section.json");
    Forces() = {40.0e3, 0, 0, 0, 0, 4.0e3};
    Run();
    const EC5_CalcRecord& r = Record();
    EXPECT_EQ(r.ForceCase, timberfw::kCaseAxialBendingZ);
    EXPECT_EQ(r.CombinedIndex, 1);
    ExpectClose(r.RatioCombined, 0.203125 + (1.3 / 16.8) * (1.3 / 16.8), "RatioCombined");
    ExpectClose(r.SigMzGov, 3.0e6, "SigMzGov");
}

// The net section carries tension: sigma = N / (A * factor), in the stress the line shows and in
// the ratio. N = -40 kN on A = 0.04 m2, f t,0,d = 0.8 * 14 / 1.3 = 8.615385 MPa.
TEST_F(StrengthCheckTest, NetSectionFactorInTheTensionStress)
{
    const struct {
        const char* name;
        double factor, N, sigma, ratio;
    } cases[] = {
        // -40e3 / (0.04 * 0.8) = -1.25 MPa; 1.25 / 8.615385 = 0.1450893
        {"factor 0.8", 0.8, -40.0e3, -1.25e6, 0.14508928571428573},
        // not above 0 counts as 1.0: -1 MPa; 1 / 8.615385 = 0.1160714
        {"factor 0", 0.0, -40.0e3, -1.0e6, 0.11607142857142858},
        {"factor -0.5", -0.5, -40.0e3, -1.0e6, 0.11607142857142858},
        // compression keeps the gross section: 1 / 12.923077 = 0.0773810
        {"compression", 0.8, 40.0e3, 1.0e6, 0.07738095238095238},
    };
    Load("core_square_section.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        definition_.NetSectionFactor = c.factor;
        Forces() = {c.N, 0, 0, 0, 0, 0};
        Run();
        ExpectClose(Record().SigN0d, c.sigma, "SigN0d");
        ExpectClose(Record().RatioAxial, c.ratio, "RatioAxial");
        if (c.N < 0.0) ExpectClose(Record().SigT0d, c.sigma, "SigT0d");
    }
}

// A capacity not above zero under a demand stops the run (0x400, status 0); with no demand its
// ratio is 0. A safety or system factor not above zero stops it before (0x1, whatever the demand).
// No infinity or NaN reaches the record.
TEST_F(StrengthCheckTest, ZeroCapacities)
{
    constexpr SHORT kCapacity = timberfw::kFlagDesignDataInvalid;
    constexpr SHORT kFactor = timberfw::kFlagDefinitionInvalid;
    const struct {
        const char* name;
        void (*change)(host::MemberModel&, MEMB_Definition&);
        SHORT flag;  // 0: the check passes
    } cases[] = {
        {"fmk 0 under My", [](host::MemberModel& m, MEMB_Definition&) { m.material.reals[15] = 0.0; }, kCapacity},
        {"ft0k 0 under tension",
         [](host::MemberModel& m, MEMB_Definition&) {
             m.material.reals[16] = 0.0;
             m.points[0].forces = {-10.0e3, 0, 0, 0, 0, 0};
         },
         kCapacity},
        {"fvk 0 under Vz", [](host::MemberModel& m, MEMB_Definition&) { m.material.reals[19] = 0.0; }, kCapacity},
        {"fvk 0 without shear",
         [](host::MemberModel& m, MEMB_Definition&) {
             m.material.reals[19] = 0.0;
             m.points[0].forces.shearZ = 0.0;
         },
         0},
        {"gammaM 0", [](host::MemberModel&, MEMB_Definition& d) { d.gammaM0 = 0.0; }, kFactor},
        {"gammaM negative", [](host::MemberModel&, MEMB_Definition& d) { d.gammaM0 = -1.3; }, kFactor},
        {"system coefficient 0", [](host::MemberModel&, MEMB_Definition& d) { d.CodeData.CurveValues[5] = 0.0; },
         kFactor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("core_beam.json");
        definition_ = timberfwtest::PlainBeamDefinition();
        c.change(*model_, definition_);
        const SHORT status = Run();
        EXPECT_EQ(Record().CheckFlags & (kCapacity | kFactor), c.flag);
        EXPECT_EQ(timberfw::RunStopped(Record().CheckFlags), c.flag != 0);
        EXPECT_EQ(status, c.flag != 0 ? 0 : 1);
        ExpectAllFinite(Record());
    }
}

// kh of a bending or tensile strength is worked from the end section's depth (bending about y) or
// width (about z; the smaller of both in tension): one not above 1e-12, negative or beyond any
// physical size stops the run (0x400) when its strength is used, and is ignored when it is not.
TEST_F(StrengthCheckTest, SizeFactorFromADimensionThatIsNotASize)
{
    constexpr LONG kDepth = 1;
    constexpr LONG kWidth = 4;
    const struct {
        const char* name;
        LONG property;
        double value;
        double N;  // the beam's My 9 kNm and Vz 15 kN stay
        bool stops;
    } cases[] = {
        {"h 0 under My", kDepth, 0.0, 0.0, true},
        {"h 1e-13 under My", kDepth, 1e-13, 0.0, true},
        {"h negative under My", kDepth, -0.2, 0.0, true},
        {"h 1e308 under My", kDepth, 1e308, 0.0, true},
        {"b 0 without Mz or tension", kWidth, 0.0, 0.0, false},
        {"b 0 under tension", kWidth, 0.0, -10.0e3, true},
        {"b 1e308 under tension", kWidth, 1e308, -10.0e3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("core_beam.json");
        model_->section.properties[1][c.property] = c.value;
        model_->points[0].forces.axial = c.N;
        const SHORT status = Run();
        const SHORT stopped = c.stops ? timberfw::kFlagDesignDataInvalid : 0;
        EXPECT_EQ(Record().CheckFlags & timberfw::kFlagDesignDataInvalid, stopped);
        EXPECT_EQ(status, c.stops ? 0 : 1);
        ExpectAllFinite(Record());
    }
}

// A second moment beyond any number gives no section modulus: Wy is 0 (1e308 / 0.1 m would be
// infinite) and the record holds no infinity, whether the run stops on it or not.
TEST_F(StrengthCheckTest, SectionModuliOfSecondMomentsBeyondAnyNumber)
{
    constexpr LONG kIy = 21;
    for (double Iy : {1e308, -1e308}) {
        SCOPED_TRACE(Iy);
        Load("core_beam.json");
        model_->section.properties[1][kIy] = Iy;
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(Record().Wy, 0.0);
        ExpectAllFinite(Record());
    }
}

// gammaM not above 0: no design strength is usable, and the run stops before the checks, with no
// force case classified and the design values as reset.
TEST_F(StrengthCheckTest, SafetyFactorZeroStopsBeforeTheChecks)
{
    Load("core_beam.json");
    definition_.gammaM0 = 0.0;
    EXPECT_EQ(Run(), 0);
    const EC5_CalcRecord& r = Record();
    EXPECT_EQ(r.CheckFlags, timberfw::kFlagDefinitionInvalid);
    EXPECT_EQ(r.ForceCase, timberfw::kCaseNone);
    EXPECT_EQ(r.FmYd, 1.0);
    EXPECT_EQ(r.Fvd, 1.0);
    EXPECT_EQ(r.RatioLatBuck, 0.0);
    EXPECT_EQ(r.RatioShearZ, 0.0);
    EXPECT_EQ(r.MaxRatio, 0.0);
}

}  // namespace
