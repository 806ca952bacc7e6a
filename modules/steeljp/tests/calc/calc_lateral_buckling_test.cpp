// Lateral-torsional buckling: compressed flange and length, moment gradient, slenderness and
// the allowable bending stress fbY.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/steeljp/calc/code_calc.h"
#include "modules/steeljp/calc/lateral_torsional_buckling.h"
#include "modules/steeljp/calc/testing/expect_near.h"
#include "modules/steeljp/calc/testing/fake_check_accessors.h"
#include "modules/steeljp/calc/testing/sample_members.h"

namespace {

using steeljp::MomentGradientFactor;
using steeljp::testing::FakeCheckAccessors;
using steeljp::testing::Near;

struct GradientCase {
    const char* what;
    double M1, M2;
    SHORT loadType;
    double C, pLamB;
};

// r = -(M1/M2, inverted when above 1 in magnitude); C = 1.75 + 1.05 r + 0.3 r² <= 2.3,
// pLamB = 0.6 + 0.3 r.
constexpr GradientCase kGradients[] = {
    {"100, 50: r = -0.5", 100, 50, 0, 1.3, 0.45},
    {"50, 100: r = -0.5", 50, 100, 0, 1.3, 0.45},
    {"100, -100: r = 1, C capped", 100, -100, 0, 2.3, 0.9},
    {"100, -50: r = 0.5, C = 1.75 + 0.525 + 0.075 = 2.35 capped", 100, -50, 0, 2.3, 0.75},
    {"100, 100: r = -1", 100, 100, 0, 1.0, 0.3},
    {"both below 1e-6", 0.9e-6, -0.9e-6, 0, 1.0, 0.3},
    {"load type set", 100, 50, 1, 1.0, 0.3},
    {"0, 100: r = 0", 0, 100, 0, 1.0, 0.3},
    {"100, 0: r = M2 / M1 = 0", 100, 0, 0, 1.0, 0.3},
    {"r = 1e-6 exactly: still 1.0", 1e-4, 100, 0, 1.0, 0.3},
    // Just above, C jumps to 1.75 - 1.05e-6 · 2: the safe side was the 1.0 below.
    {"r = -2e-6", 2e-4, 100, 0, 1.75 - 2.1e-6, 0.6 - 6e-7},
};

TEST(LateralBuckling, MomentGradientFactor)
{
    for (const GradientCase& c : kGradients) {
        SCOPED_TRACE(c.what);
        const steeljp::MomentGradient g = MomentGradientFactor(c.M1, c.M2, c.loadType);
        EXPECT_TRUE(Near(g.C, c.C, 1e-9));
        EXPECT_TRUE(Near(g.pLamB, c.pLamB, 1e-9));
    }
}

// eLamB = 1/sqrt(0.6) = 1.29099; at pLamB the first formula F/nu, at eLamB the second
// (1 - 0.4) F / (1.5 + 2/3) = 0.276923 F, above it F / (2.17 lamB²) (0.276498 F at eLamB).
TEST(LateralBuckling, AllowableStressAtTheSlendernessBoundaries)
{
    constexpr double F = 235e6;
    const double eLamB = steeljp::ElasticLimitSlenderness();
    EXPECT_TRUE(Near(eLamB, 1.29099));
    // pLamB = 0.3: nu = 1.5 + 2/3 (0.3 / 1.29099)² = 1.536, fb = F / 1.536
    EXPECT_TRUE(Near(steeljp::LtbAllowableStress(F, 0.3, 0.3).fb, F / 1.536));
    EXPECT_TRUE(Near(steeljp::LtbAllowableStress(F, eLamB, 0.3).fb, 0.276923 * F));
    EXPECT_TRUE(Near(steeljp::LtbAllowableStress(F, eLamB * (1 + 1e-12), 0.3).fb, 0.276498 * F));
    // lamB = 0.3 + half way to eLamB: (1 - 0.2) F / (1.5 + 2/3 (0.795497/1.29099)²) = 0.8 F / 1.75313
    EXPECT_TRUE(Near(steeljp::LtbAllowableStress(F, 0.795497, 0.3).fb, 0.8 * F / 1.75313));
}

// The slenderness uses the yield moment F·Wy of the compressed side. H-400 (6 m, C = 1, Me =
// 251767 N·m) with the fibres at ez1 = 0.15 and ez2 = 0.25:
//   My > 0 compresses fibre 1: F Iy / 0.15 = 368167 N·m, lamB = 1.20927, nuB = 2.08493,
//   fbY = (1 - 0.4 · 0.90927 / 0.99099) F / nuB = 71.3462 N/mm²;
//   My < 0 compresses fibre 2 (lower flange, end moments 46 and 50): F Iy / 0.25 = 220900 N·m,
//   lamB = 0.936695, nuB = 1.85096, fbY = 94.3331 N/mm².
TEST(LateralBuckling, SlendernessUsesTheYieldMomentOfTheCompressedSide)
{
    struct Case {
        double My;
        SHORT flange;
        double lamB, fbY;
    };
    for (const Case& c : {Case{50e3, 1, 1.20927, 71.3462e6}, Case{-50e3, 2, 0.936695, 94.3331e6}}) {
        SCOPED_TRACE(c.My);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.Sections({{18, 0.15}, {19, 0.25}});
        a.Value(2, c.My);
        steeljp::CODE_Calc calc(a);
        calc.CheckMember();
        const steeljp::CODE_Result& r = calc.Result();
        EXPECT_EQ(r.compFlange, c.flange);
        EXPECT_TRUE(Near(r.Me, 251767.0));
        EXPECT_TRUE(Near(r.lamB, c.lamB));
        EXPECT_TRUE(Near(r.fbY, c.fbY));
    }
}

// End moments of the compressed flange only: My < 0 reads values 46 and 50.
TEST(LateralBuckling, EndMomentsOfTheCompressedFlange)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.def.loadType = 0;
    a.Values({{2, -50e3}, {40, 100}, {44, 50}, {46, 100}, {50, -100}});
    steeljp::CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_EQ(calc.Result().compFlange, 2);
    EXPECT_TRUE(Near(calc.Result().C, 2.3));  // 46, 50 give r = 1, not the 1.3 of 40, 44
}

struct LengthCase {
    const char* what;
    SHORT upperType;
    double upperFactor;
    double lb;
};

// Member length 6 m; internal points: segment 5 m (value 58) × factor 0.7 (value 62).
constexpr LengthCase kLengths[] = {
    {"type 0", 0, 1.0, 6.0},  {"type 1", 1, 1.0, 4.2},         {"type 2", 2, 1.0, 3.0},
    {"type 3", 3, 1.0, 12.0}, {"type 4, factor 0.8", 4, 0.8, 4.8}, {"type 6", 6, 1.0, 3.5},
    {"type 4, factor 0", 4, 0.0, 6.0},
};

TEST(LateralBuckling, LengthOfTheCompressedFlangeByItsType)
{
    for (const LengthCase& c : kLengths) {
        SCOPED_TRACE(c.what);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.def.uppFlangeType = c.upperType;
        a.def.uppFlangeFactor = c.upperFactor;
        a.def.lowFlangeType = 3;  // the tension flange: never used
        a.Values({{2, 10e3}, {58, 5.0}, {62, 0.7}, {59, 1.0}, {63, 1.0}});
        steeljp::CODE_Calc calc(a);
        calc.CheckMember();
        EXPECT_EQ(calc.Result().compFlange, 1);
        EXPECT_TRUE(Near(calc.Result().lb, c.lb, 1e-12));
    }
}

// My < 0 compresses the lower flange: its type and factor, and values 59 × 63 for its points.
TEST(LateralBuckling, LengthOfTheLowerFlange)
{
    struct Case {
        SHORT lowerType;
        double lowerFactor;
        double lb;
    };
    for (const Case& c : {Case{2, 1.0, 3.0}, Case{4, 0.6, 3.6}, Case{6, 1.0, 2.4}}) {
        SCOPED_TRACE(c.lowerType);
        FakeCheckAccessors a;
        steeljp::testing::SetH400(a);
        a.def.uppFlangeType = 3;  // the tension flange now
        a.def.lowFlangeType = c.lowerType;
        a.def.lowFlangeFactor = c.lowerFactor;
        a.Values({{2, -10e3}, {58, 5.0}, {62, 0.7}, {59, 3.0}, {63, 0.8}});
        steeljp::CODE_Calc calc(a);
        calc.CheckMember();
        EXPECT_EQ(calc.Result().compFlange, 2);
        EXPECT_TRUE(Near(calc.Result().lb, c.lb, 1e-12));
    }
}

TEST(LateralBuckling, BothFlangesFreeMeansNoLateralBuckling)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.def.uppFlangeType = 5;
    a.def.lowFlangeType = 5;
    a.Value(2, 10e3);
    steeljp::CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), 1);
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_EQ(r.flags & 0x2, 0x2);
    EXPECT_EQ(r.compFlange, 0);
    EXPECT_EQ(r.lb, 0.0);
    EXPECT_EQ(r.fbY, r.ft);
    EXPECT_EQ(r.ufbMy, 0.0);
}

// A free compressed flange alone: lb = 1.7976931348623156e300 × 6 m, Me underflows to 0 and the
// bending cannot be checked against it.
TEST(LateralBuckling, FreeCompressedFlangeAloneIsNotCheckable)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.def.uppFlangeType = 5;
    a.Value(2, 10e3);
    steeljp::CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -2);
    EXPECT_EQ(calc.NotCheckableReason(), steeljp::NotCheckable::LateralBuckling);
}

TEST(LateralBuckling, ZeroMemberLengthIsNotCheckable)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.memberLength = 0.0;
    a.Value(2, 10e3);
    steeljp::CODE_Calc calc(a);
    EXPECT_EQ(calc.CheckMember(), -2);
    EXPECT_EQ(calc.NotCheckableReason(), steeljp::NotCheckable::LateralBuckling);
}

TEST(LateralBuckling, FamiliesWithoutLateralBuckling)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.shape = 34;  // family 12
    a.Sections({{20, 0.0}});
    a.Value(2, 10.0);
    steeljp::CODE_Calc calc(a);
    calc.CheckMember();
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_EQ(r.family, 12);
    EXPECT_EQ(r.flags & 0x2, 0x2);
    EXPECT_EQ(r.fbY, r.ft);
    EXPECT_EQ(r.Me, 0.0);
}

TEST(LateralBuckling, SwitchedOff)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.def.latBuckType = 0;
    a.Value(2, 120e3);
    steeljp::CODE_Calc calc(a);
    calc.CheckMember();
    const steeljp::CODE_Result& r = calc.Result();
    EXPECT_EQ(r.fbY, r.ft);
    EXPECT_EQ(r.ufbMy, 0.0);  // state 1 with the switch off: no member ratio
    EXPECT_EQ(r.flags & 0x2, 0);
}

TEST(LateralBuckling, NoMomentSetsFlag2WhenSwitchedOn)
{
    FakeCheckAccessors a;
    steeljp::testing::SetH400(a);
    a.Values({{0, 10e3}, {2, 1e-4}});
    steeljp::CODE_Calc calc(a);
    calc.CheckMember();
    EXPECT_EQ(calc.Result().flags & 0x2, 0x2);
    a.Value(2, 1.01e-4);
    calc.CheckMember();
    EXPECT_EQ(calc.Result().flags & 0x2, 0);
}

struct PropertiesCase {
    SHORT family;
    double Iw, It;
};

// h = 0.3, b = 0.15, b2 = 0.1, tw = 0.01, tf = 0.02, tf2 = 0.015, h4 = 0.26, Iy = 1e-4,
// Iz = 5e-6, host It = 2e-7.
//   18: I1 = b³ tf / 12 = 5.625e-6, I2 = 1.25e-6, hs = 0.2825: Iw = I1 I2 hs² / (I1 + I2) = 8.16200e-8;
//       It = (0.15 · 8e-6 + 0.1 · 3.375e-6 + 0.3 · 1e-6) / 3 = 6.125e-7.
//   8, 19: If = 0.14 · 8e-6 / 12 + 0.02 · 0.14 · 0.14² = 5.49733e-5, Iwb = 0.01 · 0.027 / 12 = 2.25e-5,
//       Iw = 0.145² / 3 · (If² + 2 If Iwb) / Iy = 3.85169e-7; It 8: host, 19: (2 · 0.14 · 8e-6 + 0.3e-6) / 3.
//   11, 15: B = 0.13, H = 0.28: Iw = B² H² (B - H)² tf / (24 (B + H)) = 6.05927e-8; the host It is
//       below 1e-6, so It = tf³ · 2 (B + H) / 3 + 4 (B H)² tf / (2 (B + H)) = 1.31451e-4.
//   14: B = 0.14, H = 0.28: Iw = (tw H + tf B) B² H² (tw B - tf H)² / (24 (tf H + tw B)²) = 1.29078e-7,
//       It = 4 (B H)² / (2 (h4/tw + b/tf)) = 9.17397e-5.
//   4: Iw = Iz (h - tf)² / 4 = 9.8e-8; 17: It = (2 b tf³ + h4 tw³) / 3 = 8.86667e-7.
//   6: Iw = 0, It = (b tf³ + (h - tf) tw³) / 3 = 4.93333e-7. 9, -1: Iw = 0, It host.
constexpr PropertiesCase kProperties[] = {
    {18, 8.16200e-8, 6.125e-7}, {8, 3.85169e-7, 2e-7},   {19, 3.85169e-7, 8.46667e-7}, {11, 6.05927e-8, 1.31451e-4},
    {15, 6.05927e-8, 1.31451e-4},     {14, 1.29078e-7, 9.17397e-5}, {4, 9.8e-8, 2e-7},       {10, 9.8e-8, 2e-7},
    {17, 9.8e-8, 8.86667e-7},   {6, 0.0, 4.93333e-7},   {7, 0.0, 4.93333e-7},          {20, 0.0, 4.93333e-7},
    {9, 0.0, 2e-7},             {-1, 0.0, 2e-7},
};

TEST(LateralBuckling, WarpingAndTorsionConstantsByFamily)
{
    steeljp::SectionValues s;
    s.h = 0.3, s.b = 0.15, s.b2 = 0.1, s.tw = 0.01, s.tf = 0.02, s.tf2 = 0.015, s.h4 = 0.26;
    s.Iy = 1e-4, s.Iz = 5e-6, s.It = 2e-7;
    for (const PropertiesCase& c : kProperties) {
        SCOPED_TRACE(c.family);
        const steeljp::WarpingTorsion wt = steeljp::LtbSectionProperties(c.family, s);
        EXPECT_TRUE(Near(wt.Iw, c.Iw, 1e-5));
        EXPECT_TRUE(Near(wt.It, c.It, 1e-5));
    }
}

// Families 11 and 15 keep a host torsion constant from 1e-6 m⁴ on; below it is computed:
// tf³ · 2 (B + H) / 3 + 4 (B H)² tf / (2 (B + H)) = 8e-6 · 0.82 / 3 + 4 · 0.0013250 · 0.02 / 0.82
// = 1.31451e-4.
TEST(LateralBuckling, ClosedSectionTorsionConstantFromTheHostFrom1e6On)
{
    steeljp::SectionValues s;
    s.h = 0.3, s.b = 0.15, s.tw = 0.01, s.tf = 0.02;
    s.It = 0.9e-6;
    EXPECT_TRUE(Near(steeljp::LtbSectionProperties(11, s).It, 1.31451e-4));
    s.It = 1e-6;
    EXPECT_EQ(steeljp::LtbSectionProperties(11, s).It, 1e-6);
}

}  // namespace
