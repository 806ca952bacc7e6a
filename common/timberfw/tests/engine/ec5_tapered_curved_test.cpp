// The tapered-edge check of single tapered beams and the apex checks of double tapered, curved
// and pitched cambered beams, over a glulam beam of the reference host
// (tests/data/taper_glulam_beam.json: point 0 My = +150 kNm, point 1 My = -150 kNm, point 2
// My = 5e-13 N*m). The record's stress and strengths are set by hand:
// sigma_m,y,d = 10 MPa, fm,y,d = 20 MPa, fc,90,d = 2.5 MPa, ft,90,d = 0.4 MPa (tapered beams) or
// 0.5 MPa (apex). Expected values are worked from the formulas, arithmetic beside each case.
#include "common/timberfw/ec5_calc_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "common/timberfw/ec5_check_flags.h"
#include "common/timberfw/tests/host_data_fixture.h"
#include "host/objects/member_host_objects.h"
#include "hostapi/memb_definition.h"

namespace {

using timberfw::EC5_CalcEngine;
using timberfw::EC5_CalcRecord;
using timberfw::kFlagDesignDataInvalid;

constexpr double kMPa = 1.0e6;
constexpr std::size_t kPointMyPositive = 0;
constexpr std::size_t kPointMyNegative = 1;
constexpr std::size_t kPointMyZero = 2;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Hand values carry six or seven significant digits.
void ExpectNearRelative(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected) + 1e-12) << what;
}

class TaperedCurvedTest : public ::testing::Test {
protected:
    void SetUp() override { Bind(timberfwtest::LoadTestMember("taper_glulam_beam.json")); }

    void Bind(std::shared_ptr<const host::MemberModel> model)
    {
        objects_ = host::CreateMemberHostObjects(std::move(model));
        timberfwtest::BindMemberObjects(engine_, objects_);
        engine_.BindMemberRecord(&definition_);
    }

    void BindWithShape(LONG shapeIndex)
    {
        auto model = timberfwtest::LoadTestMember("taper_glulam_beam.json");
        model->section.shapeIndex = shapeIndex;
        Bind(model);
    }

    void SelectPoint(std::size_t point)
    {
        ASSERT_TRUE(objects_.forces->SelectPoint(point));
        engine_.ReadPointForces();
    }

    void SetDesignValues(double sigma, double fmyd, double fc90d, double ft90d)
    {
        EC5_CalcRecord& r = engine_.GetResultsRecord();
        r.SigMyd1 = sigma;
        r.FmYd = fmyd;
        r.Fc90d = fc90d;
        r.Ft90d = ft90d;
    }

    void DefineTaper(double degrees)
    {
        definition_.CodeData.CurveInts = {1, 0};
        definition_.CodeData.CurveValues = {Radians(degrees), 0.0, 0.0, 0.0, 0.0, 1.0};
    }

    void DefineApex(LONG curveType, double degrees, double rin, double hap, double t, double kvol)
    {
        definition_.CodeData.CurveInts = {1, curveType};
        definition_.CodeData.CurveValues = {Radians(degrees), rin, hap, t, kvol, 1.0};
    }

    // A 5 deg tapered edge, then a pitched cambered apex, each a check with a result.
    void RunBothChecks()
    {
        SetDesignValues(10.0 * kMPa, 20.0 * kMPa, 2.5 * kMPa, 0.5 * kMPa);
        DefineTaper(5.0);
        engine_.CheckTaperedBeam();
        DefineApex(3, 10.0, 6.0, 1.2, 0.04, 0.5);
        engine_.CheckCurvedBeam();
    }

    // Neither check wrote a field: each keeps its initial value.
    void ExpectNothingChecked() const
    {
        const EC5_CalcRecord& r = engine_.GetResultsRecord();
        const EC5_CalcRecord initial;
        EXPECT_EQ(r.Alpha, initial.Alpha);
        EXPECT_EQ(r.SigM0d, initial.SigM0d);
        EXPECT_EQ(r.SigMAlphad, initial.SigMAlphad);
        EXPECT_EQ(r.RatioTaperAlpha, initial.RatioTaperAlpha);
        EXPECT_EQ(r.RatioTaper0, initial.RatioTaper0);
        EXPECT_EQ(r.RatioTaper, initial.RatioTaper);
        EXPECT_EQ(r.FmAlphad, initial.FmAlphad);
        EXPECT_EQ(r.Hap, initial.Hap);
        EXPECT_EQ(r.Rin, initial.Rin);
        EXPECT_EQ(r.LamT, initial.LamT);
        EXPECT_EQ(r.Kvol, initial.Kvol);
        EXPECT_EQ(r.Kr, initial.Kr);
        EXPECT_EQ(r.Kl, initial.Kl);
        EXPECT_EQ(r.Kp, initial.Kp);
        EXPECT_EQ(r.Kdis, initial.Kdis);
        EXPECT_EQ(r.SigMApexd, initial.SigMApexd);
        EXPECT_EQ(r.SigT90d, initial.SigT90d);
        EXPECT_EQ(r.RatioApexBend, initial.RatioApexBend);
        EXPECT_EQ(r.RatioApexT90, initial.RatioApexT90);
        EXPECT_EQ(r.CheckFlags, 0);
    }

    host::MemberHostObjects objects_;
    MEMB_Definition definition_;
    EC5_CalcEngine engine_;
};

// f_c = fm / (cos2 + fm/fc90 sin2), f_t likewise with ft90 (fm 20, fc90 2.5, ft90 0.4 MPa);
// sigma_m,0,d = |sigma| (1 + 4 tan2), sigma_m,alpha,d = |sigma| (1 - 4 tan2), sigma 10 MPa.
//  5 deg: cos2 0.992404, sin2 0.0075961, tan2 0.0076543
//         f_c = 20 / (0.992404 + 8 * 0.0075961) = 20 / 1.053173 = 18.99023 MPa
//         f_t = 20 / (0.992404 + 50 * 0.0075961) = 20 / 1.372210 = 14.57503 MPa
//         sigma_0 = 10.30617 MPa, sigma_alpha = 9.693829 MPa
// 10 deg: cos2 0.969846, sin2 0.0301537, tan2 0.0310912
//         f_c = 20 / 1.211076 = 16.51424 MPa, f_t = 20 / 2.477531 = 8.072554 MPa
//         sigma_0 = 11.24365 MPa (1.1244 sigma), sigma_alpha = 8.756352 MPa (0.8756 sigma)
struct TaperCase {
    const char* name;
    std::size_t point;
    double degrees;
    double alpha;
    double sigM0d, sigMAlphad;  // MPa
    double ratioAlpha, ratio0, ratio;
    double fmAlphad;  // MPa
};

const TaperCase kTaperCases[] = {
    // My < 0: the tapered edge against f_t, the straight edge against f_c.
    // 8.756352 / 8.072554 = 1.084707 governs over 11.24365 / 16.51424 = 0.6808455.
    {"12 deg limited to 10, My < 0", kPointMyNegative, 12.0, 10.0, 11.24365, 8.756352, 1.084707, 0.6808455,
     1.084707, 8.072554},
    // My > 0: the tapered edge against f_c, the straight edge against f_t.
    // 8.756352 / 16.51424 = 0.5302303; 11.24365 / 8.072554 = 1.392824 governs.
    {"12 deg limited to 10, My > 0", kPointMyPositive, 12.0, 10.0, 11.24365, 8.756352, 0.5302303, 1.392824,
     1.392824, 8.072554},
    // 9.693829 / 14.57503 = 0.6650985 governs over 10.30617 / 18.99023 = 0.5427090.
    {"5 deg, My < 0", kPointMyNegative, 5.0, 5.0, 10.30617, 9.693829, 0.6650985, 0.5427090, 0.6650985, 14.57503},
    // 9.693829 / 18.99023 = 0.5104639; 10.30617 / 14.57503 = 0.7071115 governs.
    {"5 deg, My > 0", kPointMyPositive, 5.0, 5.0, 10.30617, 9.693829, 0.5104639, 0.7071115, 0.7071115, 14.57503},
    // alpha 0: f_c = f_t = fm, both stresses |sigma|, both ratios 10 / 20.
    {"0 deg", kPointMyNegative, 0.0, 0.0, 10.0, 10.0, 0.5, 0.5, 0.5, 20.0},
    {"-3 deg taken as 0", kPointMyPositive, -3.0, 0.0, 10.0, 10.0, 0.5, 0.5, 0.5, 20.0},
};

TEST_F(TaperedCurvedTest, TaperedEdgeAngleLimitsAndTheSignOfMyChoosingTheStrengths)
{
    for (const TaperCase& c : kTaperCases) {
        SCOPED_TRACE(c.name);
        SelectPoint(c.point);
        engine_.GetResultsRecord().Reset();
        SetDesignValues(-10.0 * kMPa, 20.0 * kMPa, 2.5 * kMPa, 0.4 * kMPa);
        DefineTaper(c.degrees);
        engine_.CheckTaperedBeam();
        const EC5_CalcRecord& r = engine_.GetResultsRecord();
        ExpectNearRelative(r.Alpha, c.alpha, "Alpha");
        ExpectNearRelative(r.SigM0d, c.sigM0d * kMPa, "SigM0d");
        ExpectNearRelative(r.SigMAlphad, c.sigMAlphad * kMPa, "SigMAlphad");
        ExpectNearRelative(r.RatioTaperAlpha, c.ratioAlpha, "RatioTaperAlpha");
        ExpectNearRelative(r.RatioTaper0, c.ratio0, "RatioTaper0");
        ExpectNearRelative(r.RatioTaper, c.ratio, "RatioTaper");
        ExpectNearRelative(r.FmAlphad, c.fmAlphad * kMPa, "FmAlphad");
        EXPECT_EQ(r.CheckFlags, 0);
    }
}

// Equal ratios (both 0 without a bending stress): FmAlphad is the strength of RatioTaper0, f_c
// for My < 0 and f_t for My > 0 (5 deg: 18.99023 and 14.57503 MPa).
TEST_F(TaperedCurvedTest, EqualRatiosTakeTheStrengthOfTheStraightEdge)
{
    const struct {
        std::size_t point;
        double fmAlphad;
    } cases[] = {{kPointMyNegative, 18.99023}, {kPointMyPositive, 14.57503}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        SelectPoint(c.point);
        engine_.GetResultsRecord().Reset();
        SetDesignValues(0.0, 20.0 * kMPa, 2.5 * kMPa, 0.4 * kMPa);
        DefineTaper(5.0);
        engine_.CheckTaperedBeam();
        const EC5_CalcRecord& r = engine_.GetResultsRecord();
        EXPECT_EQ(r.RatioTaperAlpha, 0.0);
        EXPECT_EQ(r.RatioTaper0, 0.0);
        EXPECT_EQ(r.RatioTaper, 0.0);
        ExpectNearRelative(r.FmAlphad, c.fmAlphad * kMPa, "FmAlphad");
        EXPECT_EQ(r.CheckFlags, 0);
    }
}

// No strength across the grain at an angle is no capacity there: the ratio is 0 and the design
// data are invalid, never an infinity. Along the grain (alpha 0) the strength is fm alone.
TEST_F(TaperedCurvedTest, ZeroStrengthAcrossTheGrainAtAnAngleIsInvalidDesignData)
{
    const struct {
        const char* name;
        std::size_t point;
        double degrees, fmyd, fc90d, ft90d;
        double ratioAlpha, ratio0, fmAlphad;  // fmAlphad in MPa
        SHORT flags;
    } cases[] = {
        // My < 0, 5 deg: f_c = 0 for the straight edge; the tapered edge 9.693829 / 14.57503.
        {"fc90d 0 at 5 deg", kPointMyNegative, 5.0, 20.0, 0.0, 0.4, 0.6650985, 0.0, 14.57503, kFlagDesignDataInvalid},
        // My > 0, 5 deg: f_t = 0 for the straight edge; the tapered edge 9.693829 / 18.99023.
        {"ft90d 0 at 5 deg", kPointMyPositive, 5.0, 20.0, 2.5, 0.0, 0.5104639, 0.0, 18.99023, kFlagDesignDataInvalid},
        // A negative strength across the grain is none: taken literally it would give the straight
        // edge 20 / (0.992404 - 8 * 0.0075961) = 21.47 MPa.
        {"fc90d negative at 5 deg", kPointMyNegative, 5.0, 20.0, -2.5, 0.4, 0.6650985, 0.0, 14.57503,
         kFlagDesignDataInvalid},
        {"fm 0 at 5 deg", kPointMyNegative, 5.0, 0.0, 2.5, 0.4, 0.0, 0.0, 0.0, kFlagDesignDataInvalid},
        // alpha 0: 10 / 20 on both edges, whatever the strengths across the grain.
        {"both 0 at 0 deg", kPointMyNegative, 0.0, 20.0, 0.0, 0.0, 0.5, 0.5, 20.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelectPoint(c.point);
        engine_.GetResultsRecord().Reset();
        SetDesignValues(10.0 * kMPa, c.fmyd * kMPa, c.fc90d * kMPa, c.ft90d * kMPa);
        DefineTaper(c.degrees);
        engine_.CheckTaperedBeam();
        const EC5_CalcRecord& r = engine_.GetResultsRecord();
        ExpectNearRelative(r.RatioTaperAlpha, c.ratioAlpha, "RatioTaperAlpha");
        ExpectNearRelative(r.RatioTaper0, c.ratio0, "RatioTaper0");
        ExpectNearRelative(r.FmAlphad, c.fmAlphad * kMPa, "FmAlphad");
        EXPECT_TRUE(std::isfinite(r.RatioTaper));
        EXPECT_EQ(r.CheckFlags, c.flags);
    }
}

// sigma 10 MPa, fm 20 MPa, ft90 0.5 MPa. r = r_in + h_ap / 2, rho = h_ap / r; T = tan(alpha).
// kl = k1 + k2 rho + k3 rho^2 + k4 rho^3, kp = k5 + k6 rho + k7 rho^2.
// 10 deg: T = 0.1763270, T^2 = 0.0310912; k1 = 1 + 0.2468578 + 0.1678925 = 1.414750,
// k2 = 0.35 - 1.410616 = -1.060616, k3 = 0.6 + 1.463514 - 0.2425114 = 1.821003, k4 = 0.1865472,
// k5 = 0.0352654, k6 = 0.25 - 0.2644905 + 0.0808371 = 0.0663467, k7 = 0.3702867 - 0.1243649 = 0.2459218.
struct ApexCase {
    const char* name;
    LONG curveType;
    double degrees, rin, hap, t, kvol;
    double alpha, kr, kl, kp, kdis;
    double sigMApexd, ratioBend, sigT90d, ratioT90;  // stresses in MPa
};

const ApexCase kApexCases[] = {
    // rho = 1 / 10.5 = 0.0952381; r_in/t = 250: kr 1.0; kl = 1 + 0.35 rho + 0.6 rho^2 = 1.038776;
    // kp = 0.25 rho = 0.0238095; 10.38776 / 20 = 0.5193878; 0.238095 / (1.4 * 0.5 * 0.5) = 0.6802721.
    {"curved, 0 deg, r_in/t 250", 2, 0.0, 10.0, 1.0, 0.04, 0.5, 0.0, 1.0, 1.038776, 0.0238095, 1.4, 10.38776,
     0.5193878, 0.238095, 0.6802721},
    // rho = 1 / 8.5 = 0.1176471; r_in/t = 200: kr = 0.76 + 0.2 = 0.96; kl = 1 + 0.0411765 + 0.0083045
    // = 1.049481; kp = 0.0294118; 10.49481 / (0.96 * 20) = 0.5466047; 0.294118 / 0.35 = 0.8403361.
    {"curved, 0 deg, r_in/t 200", 2, 0.0, 8.0, 1.0, 0.04, 0.5, 0.0, 0.96, 1.049481, 0.0294118, 1.4, 10.49481,
     0.5466047, 0.294118, 0.8403361},
    // Double tapered: rho 0 and kr 1.0, so kl = k1 and kp = k5; 14.14750 / 20 = 0.7073751;
    // 0.352654 / 0.35 = 1.007583.
    {"double tapered, 10 deg", 1, 10.0, 10.0, 1.0, 0.04, 0.5, 10.0, 1.0, 1.414750, 0.0352654, 1.4, 14.14750,
     0.7073751, 0.352654, 1.007583},
    // Pitched cambered: rho = 1.2 / 6.6 = 0.1818182; kr = 0.76 + 6 / 40 = 0.91;
    // kl = 1.414750 - 0.1928394 + 0.0601984 + 0.0011213 = 1.283231;
    // kp = 0.0352654 + 0.0120630 + 0.0081297 = 0.0554581; kdis 1.7;
    // 12.83231 / (0.91 * 20) = 0.7050718; 0.554581 / (1.7 * 0.5 * 0.5) = 1.304896.
    {"pitched cambered, 10 deg", 3, 10.0, 6.0, 1.2, 0.04, 0.5, 10.0, 0.91, 1.283231, 0.0554581, 1.7, 12.83231,
     0.7050718, 0.554581, 1.304896},
    // A negative angle is 0: the first case again.
    {"curved, -5 deg taken as 0", 2, -5.0, 10.0, 1.0, 0.04, 0.5, 0.0, 1.0, 1.038776, 0.0238095, 1.4, 10.38776,
     0.5193878, 0.238095, 0.6802721},
    // r = -0.5 + 0.5 = 0: rho 0, kl = k1 = 1, kp = k5 = 0; kr = 0.76 + 0.001 * (-12.5) = 0.7475;
    // 10 / (0.7475 * 20) = 0.6688963.
    {"curved, r 0 at the apex axis", 2, 0.0, -0.5, 1.0, 0.04, 0.5, 0.0, 0.7475, 1.0, 0.0, 1.4, 10.0, 0.6688963, 0.0,
     0.0},
};

TEST_F(TaperedCurvedTest, ApexFactorsAndRatiosOfEachBeamKind)
{
    SelectPoint(kPointMyNegative);
    for (const ApexCase& c : kApexCases) {
        SCOPED_TRACE(c.name);
        engine_.GetResultsRecord().Reset();
        SetDesignValues(10.0 * kMPa, 20.0 * kMPa, 2.5 * kMPa, 0.5 * kMPa);
        DefineApex(c.curveType, c.degrees, c.rin, c.hap, c.t, c.kvol);
        engine_.CheckCurvedBeam();
        const EC5_CalcRecord& r = engine_.GetResultsRecord();
        ExpectNearRelative(r.Alpha, c.alpha, "Alpha");
        EXPECT_EQ(r.Rin, c.rin);
        EXPECT_EQ(r.Hap, c.hap);
        EXPECT_EQ(r.LamT, c.t);
        EXPECT_EQ(r.Kvol, c.kvol);
        ExpectNearRelative(r.Kr, c.kr, "Kr");
        ExpectNearRelative(r.Kl, c.kl, "Kl");
        ExpectNearRelative(r.Kp, c.kp, "Kp");
        EXPECT_EQ(r.Kdis, c.kdis);
        ExpectNearRelative(r.SigMApexd, c.sigMApexd * kMPa, "SigMApexd");
        ExpectNearRelative(r.RatioApexBend, c.ratioBend, "RatioApexBend");
        ExpectNearRelative(r.SigT90d, c.sigT90d * kMPa, "SigT90d");
        ExpectNearRelative(r.RatioApexT90, c.ratioT90, "RatioApexT90");
        EXPECT_EQ(r.CheckFlags, 0);
    }
}

// 100 deg is taken at 89.999 deg, where T = tan(89.999 deg) = 57295.78 stays finite; with rho 0
// (double tapered) kl = k1 = 1 + 1.4 T + 5.4 T^2 = 1.772723e10 and kp = k5 = 0.2 T = 11459.16.
TEST_F(TaperedCurvedTest, ApexAngleAtOrAbove90DegreesIsTakenJustBelowIt)
{
    SelectPoint(kPointMyNegative);
    SetDesignValues(10.0 * kMPa, 20.0 * kMPa, 2.5 * kMPa, 0.5 * kMPa);
    DefineApex(1, 100.0, 10.0, 1.0, 0.04, 0.5);
    engine_.CheckCurvedBeam();
    const EC5_CalcRecord& r = engine_.GetResultsRecord();
    EXPECT_EQ(r.Alpha, 89.999);
    ExpectNearRelative(r.Kl, 1.772723e10, "Kl");
    ExpectNearRelative(r.Kp, 11459.16, "Kp");
    EXPECT_TRUE(std::isfinite(r.RatioApexBend));
    EXPECT_TRUE(std::isfinite(r.RatioApexT90));
}

// A lamination thickness not above 1e-12 leaves Kr at 1.0. Taken literally, r_in / t is -250
// for t = -0.04 (Kr 0.51), 20 for t = 5e-13 (Kr 0.78), and -infinity for r_in -1, t 0.
// alpha 0, h_ap 1 m: kl = 1 + 0.35 rho + 0.6 rho^2 with rho = 1 / (r_in + 0.5); ratio 10 kl / 20.
TEST_F(TaperedCurvedTest, NoLaminationThicknessLeavesKrAt1)
{
    const struct {
        double rin, t;
        double kl, ratioBend;
    } cases[] = {
        {10.0, 0.0, 1.038776, 0.5193878},    // rho = 1 / 10.5
        {10.0, -0.04, 1.038776, 0.5193878},  // rho = 1 / 10.5
        {1e-11, 5e-13, 4.1, 2.05},           // rho = 2: 1 + 0.7 + 2.4
        {-1.0, 0.0, 2.7, 1.35},              // rho = -2: 1 - 0.7 + 2.4
    };
    SelectPoint(kPointMyNegative);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "r_in " << c.rin << ", t " << c.t);
        engine_.GetResultsRecord().Reset();
        SetDesignValues(10.0 * kMPa, 20.0 * kMPa, 2.5 * kMPa, 0.5 * kMPa);
        DefineApex(2, 0.0, c.rin, 1.0, c.t, 0.5);
        engine_.CheckCurvedBeam();
        const EC5_CalcRecord& r = engine_.GetResultsRecord();
        EXPECT_EQ(r.Kr, 1.0);
        ExpectNearRelative(r.Kl, c.kl, "Kl");
        ExpectNearRelative(r.RatioApexBend, c.ratioBend, "RatioApexBend");
        EXPECT_EQ(r.CheckFlags, 0);
    }
}

// kdis kvol ft90d of 0 under tension across the grain: the ratio is 0 and the design data are
// invalid (taken literally, 0.238095 MPa / 0 is an infinity). Without tension across the grain
// (double tapered at 0 deg: kp = k5 = 0) there is no demand, so 0 and no flag.
TEST_F(TaperedCurvedTest, NoTensionCapacityAtTheApexUnderTensionIsInvalidDesignData)
{
    const struct {
        const char* name;
        LONG curveType;
        double kvol, ft90d;  // ft90d in MPa
        double sigT90d;      // MPa
        SHORT flags;
    } cases[] = {
        {"kvol 0", 2, 0.0, 0.5, 0.238095, kFlagDesignDataInvalid},  // kp = 0.25 / 10.5
        {"ft90d 0", 2, 0.5, 0.0, 0.238095, kFlagDesignDataInvalid},
        {"kvol 0 without tension", 1, 0.0, 0.5, 0.0, 0},
    };
    SelectPoint(kPointMyNegative);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.GetResultsRecord().Reset();
        SetDesignValues(10.0 * kMPa, 20.0 * kMPa, 2.5 * kMPa, c.ft90d * kMPa);
        DefineApex(c.curveType, 0.0, 10.0, 1.0, 0.04, c.kvol);
        engine_.CheckCurvedBeam();
        const EC5_CalcRecord& r = engine_.GetResultsRecord();
        ExpectNearRelative(r.SigT90d, c.sigT90d * kMPa, "SigT90d");
        EXPECT_EQ(r.RatioApexT90, 0.0);
        EXPECT_EQ(r.CheckFlags, c.flags);
    }
}

// Lists shorter than the place read count 0 there. Tapered: no angle, so alpha 0 and 10 / 20.
// Apex with only the angle, r_in and h_ap: t 0 (kr 1.0), kvol 0 under sigma_t,90 = 10 * 0.25 / 10.5
// = 0.238095 MPa (invalid design data), and no curve type (kdis 1.4).
TEST_F(TaperedCurvedTest, ShortCurveListsReadAs0)
{
    SelectPoint(kPointMyNegative);
    SetDesignValues(10.0 * kMPa, 20.0 * kMPa, 2.5 * kMPa, 0.5 * kMPa);
    definition_.CodeData.CurveInts = {1};
    definition_.CodeData.CurveValues.clear();
    engine_.CheckTaperedBeam();
    const EC5_CalcRecord& r = engine_.GetResultsRecord();
    EXPECT_EQ(r.Alpha, 0.0);
    EXPECT_EQ(r.RatioTaper, 0.5);
    EXPECT_EQ(r.FmAlphad, 20.0 * kMPa);

    definition_.CodeData.CurveValues = {0.0, 10.0, 1.0};
    engine_.CheckCurvedBeam();
    EXPECT_EQ(r.LamT, 0.0);
    EXPECT_EQ(r.Kvol, 0.0);
    EXPECT_EQ(r.Kr, 1.0);
    EXPECT_EQ(r.Kdis, 1.4);
    ExpectNearRelative(r.Kl, 1.038776, "Kl");
    ExpectNearRelative(r.SigT90d, 0.238095 * kMPa, "SigT90d");
    EXPECT_EQ(r.RatioApexT90, 0.0);
    EXPECT_EQ(r.CheckFlags, kFlagDesignDataInvalid);
}

// Only rectangular sections (the two-part kind 44 among them) have a tapered edge or an apex.
TEST_F(TaperedCurvedTest, EveryRectangularKindIsChecked)
{
    for (LONG kind : {31, 35, 42, 43, 44, 50, 53}) {
        SCOPED_TRACE(kind);
        BindWithShape(kind);
        SelectPoint(kPointMyNegative);
        engine_.GetResultsRecord().Reset();
        SetDesignValues(10.0 * kMPa, 20.0 * kMPa, 2.5 * kMPa, 0.5 * kMPa);
        DefineApex(2, 0.0, 10.0, 1.0, 0.04, 0.5);
        engine_.CheckCurvedBeam();
        ExpectNearRelative(engine_.GetResultsRecord().RatioApexBend, 0.5193878, "RatioApexBend");
        DefineTaper(0.0);
        engine_.CheckTaperedBeam();
        EXPECT_EQ(engine_.GetResultsRecord().RatioTaper, 0.5);
    }
}

TEST_F(TaperedCurvedTest, OtherSectionKindsAreNotChecked)
{
    // Round 54, 56, 60; general 10 and 103; and the neighbours of the rectangular kinds.
    for (LONG kind : {54, 56, 60, 10, 103, 30, 32, 45, 52}) {
        SCOPED_TRACE(kind);
        BindWithShape(kind);
        SelectPoint(kPointMyNegative);
        engine_.GetResultsRecord().Reset();
        RunBothChecks();
        ExpectNothingChecked();
    }
}

TEST_F(TaperedCurvedTest, NoMomentAboutYNoCheck)
{
    SelectPoint(kPointMyZero);  // |My| = 5e-13, below the zero tolerance
    RunBothChecks();
    ExpectNothingChecked();
}

// A host value that could not be read yields no check; the error flag stops the run.
TEST_F(TaperedCurvedTest, FailedHostReadYieldsNoCheck)
{
    const struct {
        const char* name;
        host::CallLog& (*log)(host::MemberHostObjects&);
        int slot;
    } cases[] = {
        {"My", [](host::MemberHostObjects& o) -> host::CallLog& { return o.forces->Log(); },
         host::ForcesData::SlotGetMomentY},
        {"section kind", [](host::MemberHostObjects& o) -> host::CallLog& { return o.section->Log(); },
         host::SectionData::SlotGetShapeIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bind(timberfwtest::LoadTestMember("taper_glulam_beam.json"));
        engine_.Clear();
        SelectPoint(kPointMyNegative);
        c.log(objects_).FailCall(c.slot, 0, E_FAIL);
        engine_.ReadPointForces();  // the run reads the point's forces before its checks
        RunBothChecks();
        ExpectNothingChecked();
        EXPECT_EQ(engine_.GetError(), 1);
    }
}

TEST_F(TaperedCurvedTest, NoMemberDefinitionNoCheck)
{
    engine_.BindMemberRecord(nullptr);
    SelectPoint(kPointMyNegative);
    SetDesignValues(10.0 * kMPa, 20.0 * kMPa, 2.5 * kMPa, 0.5 * kMPa);
    engine_.CheckTaperedBeam();
    engine_.CheckCurvedBeam();
    ExpectNothingChecked();
}

// Another material than glulam with the tapered option: the point's My as the run read it once
// decides, the host is not asked again (its My would fail the read here).
TEST(TaperedMaterial, ThePointsMyReadOnceDecides)
{
    MEMB_Definition definition;
    definition.CodeData.CurveInts = {1, 0};
    const host::MemberHostObjects objects =
        host::CreateMemberHostObjects(timberfwtest::LoadTestMember("taper_glulam_beam.json"));
    objects.forces->Log().FailCall(host::ForcesData::SlotGetMomentY, 0, E_FAIL);
    const struct {
        double my;
        bool flagged;
    } cases[] = {{150.0e3, true}, {-150.0e3, true}, {5e-13, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.my);
        EC5_CalcEngine engine;
        timberfwtest::BindMemberObjects(engine, objects);
        engine.BindMemberRecord(&definition);
        engine.SetMaterialKind(timberfw::kSolidTimber);
        engine.SetPointForces({.N = 0.0, .My = c.my, .Mz = 0.0});
        engine.CheckTaperedMaterial();
        EXPECT_EQ(timberfw::HasFlag(engine.GetResultsRecord().CheckFlags, timberfw::kFlagTaperNotGlulam), c.flagged);
        EXPECT_EQ(engine.GetError(), 0);
    }
}

}  // namespace
