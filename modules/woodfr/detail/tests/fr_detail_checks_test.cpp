// woodfr's detailed checks run on the beams of tests/data, worked by hand (fc,90,d = 2 MPa,
// fv,d = 1.5 MPa). kv = min(1, kn (1 + 1.1 i^1.5 / sqrt(h)) / (sqrt(h) (sqrt(a (1 - a)) +
// 0.8 x/h sqrt(1/a - a^2)))), h in mm.
//
// Solid beam b = 0.12, h = 0.3, L = 4, Vz = 30 - 48 x kN:
//   Compression, bearing formula, a = 0.2 >= h/3, l = 0.1, F = -36 kN: kc,90 = 1.98 (1 + 0.3/0.6)
//     = 2.97; sigma = 36000 / (0.12 * 0.1) = 3 MPa; ratio = 3 / (2.97 * 2) = 0.505051.
//   Round opening d = 0.1 at 1 m (x = 0.25): V = 18 kN, V/2 = 9 kN; h = 150 (half depth),
//     h_r = (0.3 - 0.1)/2 = 0.1, a = 0.666667, i = 0.05/0.05 = 1, x/h = 0:
//     kv = 5 (1 + 1.1/12.247449) / (12.247449 * 0.471405) = 5.449073/5.773503 = 0.943807;
//     tau = 1.5 * 9000 / (0.12 * 0.1) = 1.125 MPa; ratio = 1.125 / (0.943807 * 1.5) = 0.794654.
//   Rectangular opening a = 0.2, h_d = 0.09 at 2 m (x = 0.5): V = 6 kN, V/2 = 3 kN;
//     h_r = (0.3 - 0.09)/2 = 0.105, a = 0.7, x/h = 0.1/0.15 = 0.666667, i = 0:
//     kv = 5 / (12.247449 (0.458258 + 0.8 * 0.666667 * 0.968799)) = 5/11.940656 = 0.418738;
//     tau = 4500 / (0.12 * 0.105) = 0.357143 MPa; ratio = 0.357143 / (0.418738 * 1.5) = 0.568603.
//   Notch x = 0.1, h_ef = 0.2 at the start (V0 = 30 > V1 = 18 kN): a = 0.666667, x/h = 0.333333:
//     kv = kn / (17.320508 (0.471405 + 0.8 * 0.333333 * 1.027402)) = kn / 12.910336:
//     solid 5.0 -> 0.387287; tau = 45000 / (0.12 * 0.2) = 1.875 MPa; ratio = 3.22758.
//     Inclined, slope 0.2: i = 0.2/0.1 = 2, kv = 5 (1 + 1.1 * 2.828427/17.320508)/12.910336
//     = 0.456855. h_ef = h: a = 1 taken as 0.9999, kv far above 1 -> 1; tau = 45000/0.036 =
//     1.25 MPa, ratio 0.833333.
// Glulam beam (kn 6.5), Vz 20 kN at both ends in magnitude: the end at 1.0; kv = 6.5/12.910336 =
//   0.503473. LVL beam (kn 4.5): kv = 4.5/12.910336 = 0.348558.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "modules/woodfr/detail/fr_detail_messages.h"
#include "modules/woodfr/detail/tests/fr_detail_fixture.h"

namespace {

using timberfw::EC5_DetailReason;

class FrDetailChecksTest : public woodfrtest::FrDetailFixture {
protected:
    void SetUp() override
    {
        FrDetailFixture::SetUp();
        ValidParts();
        input_.TransComp.F = -36000.0;
    }
    int Run() { return fr_.DetailChecks_Run(); }
};

TEST_F(FrDetailChecksTest, NothingSwitchedOnRunsNothing)
{
    EXPECT_EQ(fr_.DetailChecks_Validate(input_), 0);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(fr_.TransComp().Ratio, 0.0);
    EXPECT_EQ(fr_.TransComp().NotCheckable, EC5_DetailReason::kNotMade);
    EXPECT_TRUE(fr_.Openings().empty());
    EXPECT_EQ(fr_.Notch().Ratio, 0.0);
    EXPECT_EQ(fr_.NotchReason(), EC5_DetailReason::kNotMade);
}

TEST_F(FrDetailChecksTest, CompressionByTheBearingFormula)
{
    SwitchOn(true, false, false);
    ASSERT_EQ(Run(), 0);
    const woodfr::FR_TransCompResult& r = fr_.TransComp();
    EXPECT_EQ(r.NotCheckable, EC5_DetailReason::kNone);
    EXPECT_DOUBLE_EQ(r.Load, 36000.0);
    EXPECT_DOUBLE_EQ(r.A, 0.2);
    EXPECT_DOUBLE_EQ(r.L, 0.1);
    EXPECT_DOUBLE_EQ(r.B, 0.12);
    EXPECT_EQ(r.Lef, 0.0);
    EXPECT_EQ(r.Formula, "Kc,90 = (2.38 - L/250)*(1.0 + H/(6.0*L))");
    EXPECT_NEAR(r.Kc90, 2.97, 1e-12);
    EXPECT_NEAR(r.SigC90d, 3.0e6, 1e-6);
    EXPECT_NEAR(r.Ratio, 0.505051, 1e-6);
}

// Both faces of the solid beam (h = 2.5 b) with a = 0.2 below h: refused before any spread; the
// openings and the notch are not made, and read as not satisfied.
TEST_F(FrDetailChecksTest, ARefusalOfTheCompressionStopsTheRun)
{
    input_.TransComp.Arrangement = 1;
    input_.TransComp.TwoSided = 1;
    input_.TransComp.Ls = 0.1;
    SwitchOn(true, true, true);
    ASSERT_EQ(fr_.DetailChecks_Validate(input_), 0);
    EXPECT_EQ(Run(), woodfr::kFrTcEdgeBelowDepth);
    EXPECT_EQ(fr_.TransComp().NotCheckable, EC5_DetailReason::kNotMade);
    EXPECT_DOUBLE_EQ(fr_.TransComp().Load, 36000.0) << "stored before the refusal";
    EXPECT_DOUBLE_EQ(fr_.TransComp().B, 0.12);
    EXPECT_TRUE(fr_.Openings().empty());
    EXPECT_EQ(fr_.NotchReason(), EC5_DetailReason::kNotMade);
    // A run that passes afterwards makes them. At h = 2.5 b the spread is the tall one, over half
    // the depth d = 0.15: a = a_s = 0.5 overlap from 0.45 to 0.65.
    input_.TransComp.A = 0.5;
    input_.TransComp.As = 0.5;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(fr_.Openings().size(), 2u);
    EXPECT_EQ(fr_.NotchReason(), EC5_DetailReason::kNone);
    EXPECT_NEAR(fr_.TransComp().Lef, 0.2, 1e-12);
}

// The full ratio a host reads is that of woodfr's own results, worked above; a run that a
// refusal stopped made none.
TEST_F(FrDetailChecksTest, TheMadeRatiosAreWoodfrsOwn)
{
    SwitchOn(true, true, true);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(fr_.MadeRatio("compression", 0).value_or(0.0), 0.505051, 1e-6);
    EXPECT_NEAR(fr_.MadeRatio("openings", 0).value_or(0.0), 0.794654, 1e-6);
    EXPECT_NEAR(fr_.MadeRatio("notch", 0).value_or(0.0), 3.22758, 1e-5);
    EXPECT_EQ(fr_.MadeRatio("openings", 2), std::nullopt);

    input_.TransComp.Arrangement = 1;
    input_.TransComp.TwoSided = 1;
    input_.TransComp.Ls = 0.1;
    ASSERT_EQ(Run(), woodfr::kFrTcEdgeBelowDepth);
    for (const char* part : {"compression", "openings", "notch"})
        EXPECT_EQ(fr_.MadeRatio(part, 0), std::nullopt) << part;
}

TEST_F(FrDetailChecksTest, ARoundAndARectangularOpening)
{
    SwitchOn(false, true, false);
    ASSERT_EQ(Run(), 0);
    ASSERT_EQ(fr_.Openings().size(), 2u);
    const woodfr::FR_OpeningCheck& round = fr_.Openings()[0];
    EXPECT_EQ(round.NotCheckable, EC5_DetailReason::kNone);
    EXPECT_EQ(round.Values.Shape, 0);
    EXPECT_DOUBLE_EQ(round.Values.MemberWidth, 0.12);
    EXPECT_DOUBLE_EQ(round.Values.MemberDepth, 0.3);
    EXPECT_NEAR(round.Values.HalfVz, 9000.0, 1e-6);
    EXPECT_DOUBLE_EQ(round.Values.OpeningSize, 0.1);
    EXPECT_NEAR(round.Values.Kv, 0.943807, 1e-6);
    EXPECT_NEAR(round.Values.Tau, 1.125e6, 1e-3);
    EXPECT_NEAR(round.Values.Ratio, 0.794654, 1e-6);

    input_.Openings.Shape = 1;
    input_.Openings.Sizes = {0.1, 0.2};
    input_.Openings.Heights = {0.05, 0.09};
    ASSERT_EQ(Run(), 0);
    const woodfr::FR_OpeningResult& rectangle = fr_.Openings()[1].Values;
    EXPECT_EQ(rectangle.Shape, 1);
    EXPECT_NEAR(rectangle.HalfVz, 3000.0, 1e-6);
    EXPECT_DOUBLE_EQ(rectangle.OpeningHeight, 0.09);
    EXPECT_NEAR(rectangle.Kv, 0.418738, 1e-6);
    EXPECT_NEAR(rectangle.Tau, 357142.857, 1e-3);
    EXPECT_NEAR(rectangle.Ratio, 0.568603, 1e-6);
}

// A run over input that was stored without validation: a rectangular opening as deep as the
// 0.3 m member, or deeper, leaves no net section (residual (0.3 - 0.3) / 2 = 0), never a ratio 0.
TEST_F(FrDetailChecksTest, AnOpeningAsDeepAsTheMemberIsNoGeometry)
{
    SwitchOn(false, true, false);
    input_.Openings.Shape = 1;
    for (double height : {0.3, 0.45}) {
        input_.Openings.Heights = {height, height};
        ASSERT_EQ(Run(), 0);
        ASSERT_FALSE(fr_.Openings().empty());
        EXPECT_EQ(fr_.Openings()[0].NotCheckable, EC5_DetailReason::kBadGeometry) << height;
    }
}

// Relative positions give the same openings; a list of more positions than sizes checks as many
// as there are sizes.
TEST_F(FrDetailChecksTest, OpeningsUpToTheShorterList)
{
    SwitchOn(false, true, false);
    input_.Openings.PositionMode = 0;
    input_.Openings.Positions = {0.25, 0.5, 0.75};
    ASSERT_EQ(Run(), 0);
    ASSERT_EQ(fr_.Openings().size(), 2u);
    EXPECT_NEAR(fr_.Openings()[0].Values.Ratio, 0.794654, 1e-6);
    EXPECT_EQ(fr_.OpeningAt(2), nullptr);
    EXPECT_EQ(fr_.OpeningAt(-1), nullptr);
}

struct NotchCase {
    const char* member;
    int notchCase;
    double he;
    double v, b, kv, tau, ratio;
};

TEST_F(FrDetailChecksTest, TheNotchAtTheEndOfTheLargerShear)
{
    const NotchCase cases[] = {
        {"fr_detail_beam.json", 0, 0.2, 30000.0, 0.12, 0.387287, 1.875e6, 3.22758},
        {"fr_detail_beam.json", 1, 0.2, 30000.0, 0.12, 0.456855, 1.875e6, 2.73610},
        {"fr_detail_beam.json", 0, 0.3, 30000.0, 0.12, 1.0, 1.25e6, 0.833333},
        {"fr_detail_glulam.json", 0, 0.2, 20000.0, 0.12, 0.503473, 1.25e6, 1.25 / (0.503473 * 1.5)},
        {"fr_detail_lvl.json", 0, 0.2, 30000.0, 0.1, 0.348558, 2.25e6, 2.25 / (0.348558 * 1.5)},
    };
    for (const NotchCase& c : cases) {
        UseMember(c.member);
        input_.Notch = {.Case = c.notchCase, .X = 0.1, .SlopeLength = 0.2, .He = c.he, .Enabled = true};
        ASSERT_EQ(Run(), 0) << c.member;
        const timberfw::EC5_NotchResult& r = fr_.Notch();
        EXPECT_EQ(fr_.NotchReason(), EC5_DetailReason::kNone) << c.member;
        EXPECT_EQ(r.Case, c.notchCase);
        EXPECT_DOUBLE_EQ(r.V, c.v) << c.member;
        EXPECT_DOUBLE_EQ(r.B, c.b) << c.member;
        EXPECT_DOUBLE_EQ(r.H, 0.3) << c.member;
        EXPECT_NEAR(r.Kv, c.kv, 1e-6) << c.member << " case " << c.notchCase;
        EXPECT_NEAR(r.Tau, c.tau, 1e-3) << c.member;
        EXPECT_NEAR(r.Ratio, c.ratio, 1e-5) << c.member;
    }
}

TEST(FrKnTest, ByMaterialKind)
{
    EXPECT_EQ(woodfr::FrKn(0), 5.0);
    EXPECT_EQ(woodfr::FrKn(1), 6.5);
    EXPECT_EQ(woodfr::FrKn(2), 4.5);
    EXPECT_EQ(woodfr::FrKn(-1), 4.5);
}

// A code outside its domain, or a host that gives no section, makes a check not checkable: never
// a ratio of 0 that reads as satisfied.
TEST_F(FrDetailChecksTest, UnknownCodesAndMissingHostDataAreNotCheckable)
{
    SwitchOn(true, true, true);
    input_.TransComp.Arrangement = 2;
    input_.Openings.Shape = 3;
    input_.Notch.Case = 2;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(fr_.TransComp().NotCheckable, EC5_DetailReason::kUnknownCode);
    EXPECT_EQ(fr_.Openings()[0].NotCheckable, EC5_DetailReason::kUnknownCode);
    EXPECT_EQ(fr_.NotchReason(), EC5_DetailReason::kUnknownNotchCase);

    timberfw::EC5_Context noHost;
    noHost.Init(nullptr, nullptr, &record_, nullptr);
    woodfr::FR_DetailChecks checks(noHost);
    ValidParts();
    SwitchOn(true, true, true);
    checks.SetInput(&input_);
    EXPECT_EQ(checks.DetailChecks_Run(), 0);
    EXPECT_EQ(checks.TransComp().NotCheckable, EC5_DetailReason::kHostData);
    EXPECT_EQ(checks.Openings()[0].NotCheckable, EC5_DetailReason::kHostData);
    EXPECT_EQ(checks.NotchReason(), EC5_DetailReason::kHostData);
    EXPECT_EQ(checks.MinEndDepth(), 0.0);
    EXPECT_EQ(checks.MaterialKn(), 0.0);
}

// No design strength: a demand over no capacity is not checkable.
TEST_F(FrDetailChecksTest, NoStrengthIsNotCheckable)
{
    record_.Fc90d = 0.0;
    record_.Fvd = 0.0;
    SwitchOn(true, true, true);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(fr_.TransComp().NotCheckable, EC5_DetailReason::kNoCapacity);
    EXPECT_EQ(fr_.Openings()[0].NotCheckable, EC5_DetailReason::kNoCapacity);
    EXPECT_EQ(fr_.NotchReason(), EC5_DetailReason::kNoCapacity);
    EXPECT_FALSE(timberfw::Passes(fr_.TransComp().Ratio, fr_.TransComp().NotCheckable));
}

}  // namespace
