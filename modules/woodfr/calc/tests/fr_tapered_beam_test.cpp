// The single tapered glulam beam by k_m,alpha over the glulam beam of the framework's tests
// (taper_glulam_beam.json: point 0 My +150 kNm, point 1 -150 kNm, point 2 5e-13 N m), with
// sigma_m,y,1 10 MPa, fm,y,d 20 MPa, fv,d 2 MPa, fc,90,d 2.5 MPa, ft,90,d 0.4 MPa set by hand.
#include "modules/woodfr/calc/fr_tapered_beam.h"

#include <gtest/gtest.h>

#include <numbers>

#include "common/timberfw/tests/host_data_fixture.h"
#include "modules/woodfr/calc/tests/fr_engine_fixture.h"

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

class FrTaperedBeamTest : public woodfrtest::FrEngineFixture {
protected:
    void SetUp() override
    {
        FrEngineFixture::SetUp();
        objects_ = host::CreateMemberHostObjects(timberfwtest::LoadTestMember("taper_glulam_beam.json"));
        timberfwtest::BindMemberObjects(engine_, objects_);
        timberfw::EC5_CalcRecord& r = Record();
        r.SigMyd1 = 10e6;
        r.FmYd = 20e6;
        r.Fvd = 2e6;
        r.Fc90d = 2.5e6;
        r.Ft90d = 0.4e6;
    }

    void Run(std::size_t point, double degrees)
    {
        ASSERT_TRUE(objects_.forces->SelectPoint(point));
        engine_.ReadPointForces();
        definition_.CodeData.CurveInts = {1, 0};
        definition_.CodeData.CurveValues = {Radians(degrees), 0.0, 0.0, 0.0, 0.0, 1.0};
        woodfr::FrTaperedBeam(engine_);
    }

    host::MemberHostObjects objects_;
};

// 5 deg, tan 0.0874887, tan^2 0.0076543.
//   Edge compressed (My > 0): (20 * 0.0874887 / (1.5 * 2))^2 = 0.5832578^2 = 0.3401896;
//     (20 * 0.0076543 / 2.5)^2 = 0.0612341^2 = 0.0037496; k = 1 / sqrt(1.3439392) = 0.8626015;
//     ratio = 10 / (0.8626015 * 20) = 0.5796419.
//   Edge stretched (My < 0): (20 * 0.0874887 / 0.75 / 2)^2 = 1.1665155^2 = 1.3607584;
//     (20 * 0.0076543 / 0.4)^2 = 0.3827133^2 = 0.1464695; k = 1 / sqrt(2.5072279) = 0.6315432;
//     ratio = 10 / (0.6315432 * 20) = 0.7917115.
// 15 deg is checked at 10: tan 0.1763270; (20 * 0.176327 / 3)^2 = 1.1755132^2 = 1.3818314;
//     (20 * 0.0310912 / 2.5)^2 = 0.2487296^2 = 0.0618664; k = 1 / sqrt(2.4436978) = 0.6396999.
TEST_F(FrTaperedBeamTest, KmAlphaByTheEdgeInCompressionOrTension)
{
    struct Row {
        const char* name;
        std::size_t point;
        double degrees, alfa, kmAlf, ratio;
    };
    const Row rows[] = {
        {"5 deg, edge compressed", 0, 5.0, 5.0, 0.8626015, 0.5796419},
        {"5 deg, edge stretched", 1, 5.0, 5.0, 0.6315432, 0.7917115},
        {"15 deg taken at 10", 0, 15.0, 10.0, 0.6396999, 10.0 / (0.6396999 * 20.0)},
        {"no slope", 0, 0.0, 0.0, 1.0, 0.5},
        {"negative slope taken at 0", 1, -3.0, 0.0, 1.0, 0.5},
    };
    for (const Row& row : rows) {
        Run(row.point, row.degrees);
        const timberfw::EC5_CalcRecord& r = Record();
        EXPECT_NEAR(r.Alpha, row.alfa, 1e-12) << row.name;
        EXPECT_NEAR(r.KmAlf, row.kmAlf, 1e-7) << row.name;
        EXPECT_NEAR(r.RatioTaper, row.ratio, 1e-6) << row.name;
        EXPECT_EQ(r.SigMAlphad, 10e6) << row.name;
        EXPECT_EQ(r.SigM0d, 10e6) << row.name;
        EXPECT_EQ(r.CheckFlags, 0) << row.name;
    }
}

// woodfr's record keeps its torsion shear strength where woodeu keeps fm,alpha,d and two spares
// where woodeu keeps the ratios at the tapered and the straight edge: the step leaves all three.
TEST_F(FrTaperedBeamTest, LeavesTheTorsionStrengthAndTheSpares)
{
    timberfw::EC5_CalcRecord& r = Record();
    r.FmAlphad = 1.25e6;
    r.RatioTaperAlpha = 0.25;
    r.RatioTaper0 = 0.5;
    for (std::size_t point : {0u, 1u}) {
        Run(point, 5.0);
        EXPECT_EQ(r.FmAlphad, 1.25e6) << point;
        EXPECT_EQ(r.RatioTaperAlpha, 0.25) << point;
        EXPECT_EQ(r.RatioTaper0, 0.5) << point;
    }
}

// Without a moment about y, nothing is checked.
TEST_F(FrTaperedBeamTest, NoMomentNoCheck)
{
    Run(2, 5.0);
    EXPECT_EQ(Record().RatioTaper, 0.0);
    EXPECT_EQ(Record().KmAlf, 1.0);
    EXPECT_EQ(Record().Alpha, 0.0);
}

// No strength across the grain under a slope: not checkable, never a k_m,alpha of 1.
TEST_F(FrTaperedBeamTest, NoStrengthAcrossTheGrainStopsTheRun)
{
    Record().Fc90d = 0.0;
    Run(0, 5.0);
    EXPECT_TRUE(timberfw::HasFlag(Record().CheckFlags, timberfw::kFlagDesignDataInvalid));
}

}  // namespace
