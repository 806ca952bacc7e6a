// The detailed checks of a timber member, with their numbers worked by hand from the formulas of
// ENV 1995-1-1 5.1.5 (kc,90), the opening factor khol and 5.1.7.2 (kv of a notch).
//
// tests/data/detail_beam.json: solid timber (kn 5.0), b = 0.12 m, h = 0.3 m, constant section,
// Vz = 30 kN at 0, 6 kN at 0.5, -18 kN at 1, linear between: V(x) = 30 - 48 x kN.
// The results record gives fc,90,d = 2.0 MPa and fv,d = 1.5 MPa.
#include "common/timberfw/ec5_detail_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "common/timbercommon/ec5_detail_factors.h"
#include "common/timberfw/tests/detail_checks_fixture.h"

namespace {

using timberfw::EC5_DetailReason;
using timberfw::Passes;

// Hand values carry about ten significant digits.
void ExpectClose(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, 1e-8 * (expected < 0 ? -expected : expected) + 1e-12);
}

using DetailChecksTest = timberfwtest::DetailChecksFixture;

// ---- kc,90 ----

struct Kc90Case {
    double a, l, l1, kc90;
    const char* why;
};

TEST(DetailKc90, FollowsTheBranchesOfTheLoadedArea)
{
    const Kc90Case cases[] = {
        {0.2, 0.05, 0.15, 1.0, "l1 = 0.15 exactly: no enhancement whatever a and l"},
        {0.05, 0.01, 0.15, 1.0, "l1 = 0.15 exactly, near the end and short"},
        {0.2, 0.015, 0.3, 1.8, "a >= 0.1, l = 15 mm exactly: 1.8"},
        {0.1, 0.0149, 0.3, 1.8, "a = 0.1 exactly is not near the end; l below 15 mm: 1.8"},
        {0.2, 0.0151, 0.3, 1.7935294117647, "1 + (0.15 - 0.0151)/0.17 = 1 + 0.1349/0.17"},
        {0.2, 0.1, 0.3, 1.2941176470588, "1 + 0.05/0.17"},
        {0.2, 0.15, 0.3, 1.0, "l = 0.15: 1.0"},
        {0.05, 0.015, 0.3, 1.4, "a < 0.1, l = 15 mm: 1 + 0.05/0.125"},
        {0.05, 0.0151, 0.3, 1.3967647058824, "1 + 0.1349 * 0.05/0.017 = 1 + 0.006745/0.017"},
        {0.05, 0.1, 0.3, 1.1470588235294, "1 + 0.05 * 0.05/0.017 = 1 + 0.0025/0.017"},
        {0.05, 0.15, 0.3, 1.0, "l = 0.15 near the end: 1 + 0 * a/0.017"},
        {0.05, 0.2, 0.3, 1.0, "l > 0.15 near the end"},
    };
    for (const Kc90Case& c : cases) EXPECT_NEAR(timbercommon::Kc90(c.a, c.l, c.l1), c.kc90, 1e-12) << c.why;
}

// ---- compression perpendicular to the grain ----

struct TransCompCase {
    double l, kc90, sigma, ratio;
    const char* why;
};

// a = 0.2, l1 = 0.3, F = -3600 N (its sign ignored), b = 0.12: sigma = 3600 / (0.12 l),
// ratio = sigma / (kc90 * 2.0e6).
TEST_F(DetailChecksTest, TransverseCompressionOnBothSidesOfFifteenMillimetres)
{
    const TransCompCase cases[] = {
        {0.0149, 1.8, 2013422.8187919, 0.55928411633110, "3600/0.001788; 2013422.82/3.6e6"},
        {0.015, 1.8, 2.0e6, 0.55555555555556, "3600/0.0018 = 2.0e6; 2.0e6/3.6e6 = 5/9"},
        {0.0151, 1.7935294117647, 1986754.9668874, 0.55386740631496,
         "3600/0.001812; 1986754.97/(1.79352941 * 2.0e6) = 1986754.97/3587058.82"},
    };
    for (const TransCompCase& c : cases) {
        input_.TransComp = {.Angle = 0.0, .A = 0.2, .L = c.l, .L1 = 0.3, .F = -3600.0, .Enabled = true};
        Run();
        SCOPED_TRACE(c.why);
        const timberfw::EC5_TransCompResult& r = TransComp();
        EXPECT_EQ(r.NotCheckable, EC5_DetailReason::kNone);
        EXPECT_DOUBLE_EQ(r.B, 0.12);
        EXPECT_DOUBLE_EQ(r.F, 3600.0);
        EXPECT_DOUBLE_EQ(r.L, c.l);
        EXPECT_DOUBLE_EQ(r.L1, 0.3);
        EXPECT_DOUBLE_EQ(r.A, 0.2);
        ExpectClose(r.Kc90, c.kc90);
        ExpectClose(r.SigC90d, c.sigma);
        ExpectClose(r.Ratio, c.ratio);
        EXPECT_TRUE(Passes(r.Ratio, r.NotCheckable));
    }
}

// ---- openings ----

// b = 0.12 > 0.09, so khol takes (0.09/0.12)^2 = 0.5625.
// x = 0.25: V = 30 - 12 = 18 kN; d = 0.03, r = 0.1: khol = (1 - 0.555 * 0.001) * 0.5625
//   = 0.999445 * 0.5625 = 0.5621878125; tau = 1.5 * 18000 / (0.12 * 0.27) = 27000/0.0324
//   = 833333.33 Pa; ratio = 833333.33 / (0.5621878125 * 1.5e6) = 833333.33/843281.72 = 0.98820277.
// x = 0.75: |V| = |30 - 36| = 6 kN; d = 0.06, r = 0.2: khol = 1.62/2.0^2 * 0.5625 = 0.405 * 0.5625
//   = 0.2278125; tau = 9000 / (0.12 * 0.24) = 312500 Pa; ratio = 312500/341718.75 = 0.91449474.
// The third position has no size and is not checked.
TEST_F(DetailChecksTest, OpeningsAtRelativePositions)
{
    input_.Openings = {.PositionMode = 0, .Positions = {0.25, 0.75, 0.5}, .Sizes = {0.03, 0.06},
                       .MemberLength = 4.0, .Enabled = 1};
    Run();
    ASSERT_EQ(Openings().size(), 2u);
    const timbercommon::DTR_OpeningResult& first = Openings()[0].Values;
    EXPECT_EQ(Openings()[0].NotCheckable, EC5_DetailReason::kNone);
    EXPECT_DOUBLE_EQ(first.B, 0.12);
    EXPECT_DOUBLE_EQ(first.H, 0.3);
    ExpectClose(first.V, 18000.0);
    EXPECT_DOUBLE_EQ(first.D, 0.03);
    ExpectClose(first.Khol, 0.5621878125);
    ExpectClose(first.Tau, 833333.33333333);
    ExpectClose(first.Ratio, 0.98820277352696);
    const timbercommon::DTR_OpeningResult& second = Openings()[1].Values;
    ExpectClose(second.V, 6000.0);
    EXPECT_DOUBLE_EQ(second.D, 0.06);
    ExpectClose(second.Khol, 0.2278125);
    ExpectClose(second.Tau, 312500.0);
    ExpectClose(second.Ratio, 0.91449474165524);
}

// 1.0 m on a 4.0 m member is x = 0.25: the first opening above.
TEST_F(DetailChecksTest, OpeningPositionsInMetresAreTakenAlongTheMember)
{
    input_.Openings = {.PositionMode = 1, .Positions = {1.0}, .Sizes = {0.03}, .MemberLength = 4.0, .Enabled = 1};
    Run();
    ASSERT_EQ(Openings().size(), 1u);
    ExpectClose(Openings()[0].Values.V, 18000.0);
    ExpectClose(Openings()[0].Values.Ratio, 0.98820277352696);
}

struct KholCase {
    double d, h, b, khol;
    const char* why;
};

TEST(DetailKhol, SmallAndLargeOpeningsAndTheWidth)
{
    const KholCase cases[] = {
        {0.03, 0.3, 0.09, 0.999445, "r = 0.1 exactly: 1 - 0.555 * 0.001; b = 0.09 keeps it"},
        {0.0300003, 0.3, 0.09, 0.44875299, "r = 0.100001: 1.62/3.6100038 (1.62/3.61 = 0.44875346)"},
        {0.06, 0.3, 0.05, 0.405, "r = 0.2: 1.62/4.0; a narrow beam keeps it"},
        {0.03, 0.3, 0.18, 0.24986125, "b = 0.18: (0.09/0.18)^2 quarters 0.999445"},
    };
    for (const KholCase& c : cases) {
        const std::optional<double> khol = timbercommon::Khol(c.d, c.h, c.b);
        ASSERT_TRUE(khol.has_value()) << c.why;
        EXPECT_NEAR(*khol, c.khol, 1e-8) << c.why;
    }
    EXPECT_FALSE(timbercommon::Khol(0.03, 0.0, 0.1).has_value()) << "no depth, no d/h";
}

// ---- notch at a support ----

// |V| is 30 kN at the start and 18 kN at the end: the start governs, V = 30 kN, b = 0.12, h = 0.3.
// he = 0.2, x = 0.1: alpha = 2/3, sqrt(1000 h) = sqrt(300) = 17.3205081,
// sqrt(alpha - alpha^2) = sqrt(0.2222222) = 0.4714045, sqrt(1/alpha - alpha^2) = sqrt(1.0555556)
// = 1.0274023, 0.8 * (x/h) * 1.0274023 = 0.2739740; denominator 17.3205081 * 0.7453785 = 12.910336.
// Right-angled (i = 0): kv = 5/12.910336 = 0.38728665.
// Inclined, slope length 0.2 over h - he = 0.1: i = 2, i^1.5 = 2.8284271;
// kv = 5 * (1 + 1.1 * 2.8284271/17.3205081) / 12.910336 = 5 * 1.1796292/12.910336 = 0.45685466.
// tau = 1.5 * 30000 / (0.12 * 0.2) = 1875000 Pa; ratio = 1.875e6 / (kv * 1.5e6).
struct NotchCase {
    int notchCase;
    double kv, ratio;
    const char* why;
};

TEST_F(DetailChecksTest, NotchAtTheSupportInBothForms)
{
    const NotchCase cases[] = {
        {timberfw::kNotchRightAngled, 0.38728665195516, 3.2275834803228, "1.25/0.38728665"},
        {timberfw::kNotchInclined, 0.45685466193043, 2.7360999113332, "1.25/0.45685466"},
    };
    for (const NotchCase& c : cases) {
        input_.Notch = {.Case = c.notchCase, .X = 0.1, .SlopeLength = 0.2, .He = 0.2, .Enabled = true};
        Run();
        SCOPED_TRACE(c.why);
        const timberfw::EC5_NotchResult& r = Notch();
        EXPECT_EQ(r.NotCheckable, EC5_DetailReason::kNone);
        EXPECT_EQ(r.Case, c.notchCase);
        EXPECT_DOUBLE_EQ(r.X, 0.1);
        EXPECT_DOUBLE_EQ(r.SlopeLength, 0.2);
        EXPECT_DOUBLE_EQ(r.He, 0.2);
        EXPECT_DOUBLE_EQ(r.B, 0.12);
        EXPECT_DOUBLE_EQ(r.H, 0.3);
        ExpectClose(r.V, 30000.0);
        ExpectClose(r.Kv, c.kv);
        ExpectClose(r.Tau, 1875000.0);
        ExpectClose(r.Ratio, c.ratio);
        EXPECT_FALSE(Passes(r.Ratio, r.NotCheckable));
    }
}

// he = h: alpha = 0.9999, sqrt(0.9999 - 0.99980001) = 0.0099995; with x = 0 kv = 5/(17.3205 *
// 0.0099995) = 28.87, reported as 1.0. tau = 45000/(0.12 * 0.3) = 1.25e6; ratio = 1.25/1.5.
TEST_F(DetailChecksTest, AnUncutDepthLimitsKvToOne)
{
    input_.Notch = {.Case = timberfw::kNotchRightAngled, .X = 0.0, .SlopeLength = 0.0, .He = 0.3, .Enabled = true};
    Run();
    EXPECT_EQ(Notch().NotCheckable, EC5_DetailReason::kNone);
    EXPECT_DOUBLE_EQ(Notch().Kv, 1.0);
    ExpectClose(Notch().Tau, 1.25e6);
    ExpectClose(Notch().Ratio, 0.83333333333333);
}

// tests/data/tapered_beam.json: glued laminated (kn 6.5), b = 0.14, h = 0.5 at both ends; Vz is
// 42.5 kN at the start and -42.5 kN at the end, a tie, so the end governs with V = 42.5 kN.
// he = 0.4, x = 0.1: alpha = 0.8, sqrt(0.16) = 0.4, sqrt(1.25 - 0.64) = 0.7810250,
// 0.8 * 0.2 * 0.7810250 = 0.1249640; sqrt(500) = 22.3606798; kv = 6.5/(22.3606798 * 0.5249640)
// = 6.5/11.738551 = 0.55373100. tau = 63750/(0.14 * 0.4) = 1138392.857 Pa;
// ratio = 1138392.857/(0.553731 * 1.5e6) = 1.37057267.
TEST_F(DetailChecksTest, NotchOfGlulamAtTheEndSectionOfATaperedBeam)
{
    UseMember("tapered_beam.json");
    input_.Notch = {.Case = timberfw::kNotchRightAngled, .X = 0.1, .SlopeLength = 0.0, .He = 0.4, .Enabled = true};
    Run();
    EXPECT_EQ(Notch().NotCheckable, EC5_DetailReason::kNone);
    EXPECT_DOUBLE_EQ(Notch().B, 0.14);
    EXPECT_DOUBLE_EQ(Notch().H, 0.5);
    ExpectClose(Notch().V, 42500.0);
    ExpectClose(Notch().Kv, 0.55373099859484);
    ExpectClose(Notch().Tau, 1138392.8571429);
    ExpectClose(Notch().Ratio, 1.3705726667903);
}

// ---- switched off, no input, bounded lookups ----

TEST_F(DetailChecksTest, ACheckSwitchedOffAnswersNothing)
{
    SwitchAllOn();
    Run();
    ASSERT_NE(TransComp().Ratio, 0.0);
    ASSERT_EQ(Openings().size(), 1u);
    ASSERT_NE(Notch().Ratio, 0.0);

    struct Switches {
        bool transComp;
        int openings;
        bool notch;
    };
    // 0x100 has a zero low byte: the openings flag reads as off.
    const Switches cases[] = {{false, 0, false}, {false, 1, false}, {true, 0x100, false}, {false, 0, true}};
    for (const Switches& s : cases) {
        input_.TransComp.Enabled = s.transComp;
        input_.Openings.Enabled = s.openings;
        input_.Notch.Enabled = s.notch;
        Run();
        SCOPED_TRACE(testing::Message() << s.transComp << " " << s.openings << " " << s.notch);
        EXPECT_EQ(TransComp() == timberfw::EC5_TransCompResult{}, !s.transComp);
        EXPECT_EQ(Openings().empty(), (s.openings & 0xFF) == 0);
        EXPECT_EQ(Notch() == timberfw::EC5_NotchResult{}, !s.notch);
    }
}

TEST_F(DetailChecksTest, WithoutInputARunOnlyClears)
{
    input_.TransComp = {.Angle = 0.0, .A = 0.2, .L = 0.015, .L1 = 0.3, .F = 3600.0, .Enabled = true};
    Run();
    ASSERT_NE(TransComp().Ratio, 0.0);
    checks_.SetInput(nullptr);
    Run();
    EXPECT_EQ(checks_.Input(), nullptr);
    EXPECT_EQ(TransComp(), timberfw::EC5_TransCompResult{});
}

TEST_F(DetailChecksTest, AnOpeningIndexOutsideTheResultsAnswersNone)
{
    input_.Openings = {.PositionMode = 0, .Positions = {0.25, 0.75}, .Sizes = {0.03, 0.06},
                       .MemberLength = 4.0, .Enabled = 1};
    Run();
    EXPECT_EQ(checks_.OpeningAt(1), &Openings()[1]);
    for (LONG index : {-1, 2, 65535}) EXPECT_EQ(checks_.OpeningAt(index), nullptr) << index;
    EXPECT_EQ(checks_.CurrentOpening(), 0);
    checks_.SetCurrentOpening(5);
    EXPECT_EQ(checks_.CurrentOpeningResult(), nullptr);
    checks_.SetCurrentOpening(1);
    EXPECT_EQ(checks_.CurrentOpeningResult(), &Openings()[1]);
}

// The full ratio a host reads: that of a check made, none of a check off, not checkable, of no
// opening at the row or of a part the module has not. Compression: kc,90 = 1.8 (a >= 0.1,
// l = 15 mm), sigma = 3600 / (0.12 * 0.015) = 2.0e6, ratio 2.0e6 / (1.8 * 2.0e6) = 5/9.
TEST_F(DetailChecksTest, TheMadeRatioIsThatOfACheckMadeAndNoneOtherwise)
{
    SwitchAllOn();
    input_.Notch.Enabled = false;
    Run();
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_NEAR(checks_.MadeRatio("compression", 0).value_or(0.0), 5.0 / 9.0, 1e-12);
    EXPECT_EQ(checks_.MadeRatio("openings", 0), Openings()[0].Values.Ratio);
    for (const auto& [part, row] : {std::pair{"openings", 1}, {"openings", -1}, {"notch", 0}, {"apex", 0}})
        EXPECT_EQ(checks_.MadeRatio(part, row), std::nullopt) << part << " " << row;

    model_->section.properties[1][4] = 0.0;  // no width: not checkable
    Run();
    EXPECT_EQ(checks_.MadeRatio("compression", 0), std::nullopt);
    EXPECT_EQ(checks_.MadeRatio("openings", 0), std::nullopt);
}

// ---- what cannot be checked never passes ----

struct BadInputCase {
    const char* why;
    void (*change)(timberfw::EC5_DetailInput&, timberfw::EC5_CalcRecord&, host::MemberModel&);
    EC5_DetailReason transComp, opening, notch;
};

// Each case starts from a valid input of all three checks; a reason of kNone is a check that
// still answers.
TEST_F(DetailChecksTest, BadGeometryIsNotCheckable)
{
    using R = EC5_DetailReason;
    using In = timberfw::EC5_DetailInput;
    using Rec = timberfw::EC5_CalcRecord;
    const BadInputCase cases[] = {
        {"zero width", [](In&, Rec&, host::MemberModel& m) { m.section.properties[1][4] = 0.0; },
         R::kZeroArea, R::kZeroArea, R::kZeroArea},
        {"no loaded length", [](In& in, Rec&, host::MemberModel&) { in.TransComp.L = 0.0; },
         R::kZeroArea, R::kNone, R::kNone},
        {"no strengths", [](In&, Rec& r, host::MemberModel&) { r.Fc90d = r.Fvd = 0.0; },
         R::kNoCapacity, R::kNoCapacity, R::kNoCapacity},
        {"an opening as deep as the member", [](In& in, Rec&, host::MemberModel&) { in.Openings.Sizes = {0.3}; },
         R::kNone, R::kZeroArea, R::kNone},
        {"a negative diameter", [](In& in, Rec&, host::MemberModel&) { in.Openings.Sizes = {-0.03}; },
         R::kNone, R::kBadGeometry, R::kNone},
        {"an opening beyond the end", [](In& in, Rec&, host::MemberModel&) { in.Openings.Positions = {1.5}; },
         R::kNone, R::kOutsideMember, R::kNone},
        {"positions in m on no length",
         [](In& in, Rec&, host::MemberModel&) {
             in.Openings.PositionMode = 1;
             in.Openings.MemberLength = 0.0;
         },
         R::kNone, R::kOutsideMember, R::kNone},
        {"he above h", [](In& in, Rec&, host::MemberModel&) { in.Notch.He = 0.35; }, R::kNone, R::kNone,
         R::kBadGeometry},
        {"no depth at the notch", [](In& in, Rec&, host::MemberModel&) { in.Notch.He = 0.0; }, R::kNone, R::kNone,
         R::kZeroArea},
        {"an inclined notch that cuts nothing",
         [](In& in, Rec&, host::MemberModel&) {
             in.Notch.Case = timberfw::kNotchInclined;
             in.Notch.He = 0.3;
         },
         R::kNone, R::kNone, R::kZeroDepth},
        {"a negative distance to the notch", [](In& in, Rec&, host::MemberModel&) { in.Notch.X = -0.05; },
         R::kNone, R::kNone, R::kBadGeometry},
        {"an unknown notch case", [](In& in, Rec&, host::MemberModel&) { in.Notch.Case = 2; }, R::kNone, R::kNone,
         R::kUnknownNotchCase},
    };
    for (const BadInputCase& c : cases) {
        UseMember("detail_beam.json");
        record_.Fc90d = 2.0e6;
        record_.Fvd = 1.5e6;
        SwitchAllOn();
        c.change(input_, record_, *model_);
        Run();
        SCOPED_TRACE(c.why);
        ASSERT_EQ(Openings().size(), 1u);
        const timberfw::EC5_OpeningCheck& opening = Openings()[0];
        EXPECT_EQ(TransComp().NotCheckable, c.transComp);
        EXPECT_EQ(opening.NotCheckable, c.opening);
        EXPECT_EQ(Notch().NotCheckable, c.notch);
        EXPECT_EQ(Passes(TransComp().Ratio, TransComp().NotCheckable), c.transComp == R::kNone);
        EXPECT_EQ(Passes(opening.Values.Ratio, opening.NotCheckable), c.opening == R::kNone);
        if (c.notch != R::kNone) {
            EXPECT_FALSE(Passes(Notch().Ratio, Notch().NotCheckable));
            EXPECT_EQ(Notch().Ratio, 0.0);
        }
        if (c.transComp != R::kNone) {
            EXPECT_EQ(TransComp().Ratio, 0.0);
        }
        if (c.opening != R::kNone) {
            EXPECT_EQ(opening.Values.Ratio, 0.0);
        }
    }
}

// No load, no stress: a zero demand is a ratio of 0 even over a zero area.
TEST_F(DetailChecksTest, ZeroDemandIsARatioOfZero)
{
    for (host::PointValues& point : model_->points) point.forces.shearZ = 0.0;
    input_.TransComp = {.Angle = 0.0, .A = 0.2, .L = 0.0, .L1 = 0.3, .F = 0.0, .Enabled = true};
    input_.Openings = {.PositionMode = 0, .Positions = {0.25}, .Sizes = {0.3}, .MemberLength = 4.0, .Enabled = 1};
    input_.Notch = {.Case = 0, .X = 0.1, .SlopeLength = 0.0, .He = 0.0, .Enabled = true};
    Run();
    EXPECT_EQ(TransComp().NotCheckable, EC5_DetailReason::kNone);
    EXPECT_EQ(TransComp().Ratio, 0.0);
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_EQ(Openings()[0].NotCheckable, EC5_DetailReason::kNone);
    EXPECT_EQ(Openings()[0].Values.Ratio, 0.0);
    EXPECT_EQ(Notch().NotCheckable, EC5_DetailReason::kNone);
    EXPECT_EQ(Notch().Tau, 0.0);
    EXPECT_EQ(Notch().Ratio, 0.0);
}

// Without the host's force calculator the shear force cannot be read: the openings and the notch
// are not checkable, never a ratio of 0; the transverse compression reads no shear force.
TEST_F(DetailChecksTest, AShearForceTheHostCannotGiveIsNotCheckable)
{
    classes_.reset();
    SwitchAllOn();
    Run();
    EXPECT_EQ(TransComp().NotCheckable, EC5_DetailReason::kNone);
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_EQ(Openings()[0].NotCheckable, EC5_DetailReason::kHostData);
    EXPECT_FALSE(Passes(Openings()[0].Values.Ratio, Openings()[0].NotCheckable));
    EXPECT_EQ(Notch().NotCheckable, EC5_DetailReason::kHostData);
    EXPECT_FALSE(Passes(Notch().Ratio, Notch().NotCheckable));
}

struct FailedReadCase {
    const char* why;
    bool section;  // else the member's material integer
    EC5_DetailReason transComp, opening, notch;
};

// A section or material value the host fails to give makes the checks that read it not checkable.
TEST_F(DetailChecksTest, ASectionOrMaterialTheHostCannotGiveIsNotCheckable)
{
    using R = EC5_DetailReason;
    const FailedReadCase cases[] = {
        {"section property", true, R::kHostData, R::kHostData, R::kHostData},
        {"material kind", false, R::kNone, R::kNone, R::kHostData},
    };
    for (const FailedReadCase& c : cases) {
        UseMember("detail_beam.json");
        if (c.section)
            objects_.section->Log().FailCall(host::SectionData::SlotGetProperty, 0, E_FAIL);
        else
            objects_.member->Log().FailCall(host::MemberData::SlotGetMaterialInt, 0, E_FAIL);
        SwitchAllOn();
        Run();
        SCOPED_TRACE(c.why);
        ASSERT_EQ(Openings().size(), 1u);
        EXPECT_EQ(TransComp().NotCheckable, c.transComp);
        EXPECT_EQ(Openings()[0].NotCheckable, c.opening);
        EXPECT_EQ(Notch().NotCheckable, c.notch);
    }
}

}  // namespace
