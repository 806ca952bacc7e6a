// Fire design of timber members by both methods, worked by hand: charring, the residual section
// of a rectangle and of shape 45 in two pieces, rounded corners, kmod,fi and design values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/woodpol/calc/pn_fire.h"

namespace {

using woodpol::FireSection;
using woodpol::PN_FireInput;
using woodpol::PN_FireInvalid;
using woodpol::PN_FireSection;

constexpr int kSolid = 0;
constexpr int kGlulam = 1;

// A prismatic section b x h (the same at both end flags), every side exposed.
PN_FireInput FireMember(short shape, int kind, double b, double h, double minutes)
{
    PN_FireInput in;
    in.Shape = shape;
    in.TimberKind = kind;
    in.B = in.BMember = b;
    in.H = in.HMember = h;
    in.FireDuration = minutes / 60.0;
    return in;
}

PN_FireInput ReducedProperties(PN_FireInput in)
{
    in.FireMethod = 1;
    in.FireRounding = 1;
    return in;
}

void ExpectRel(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected) + 1e-15) << what;
}

// Solid timber, reduced cross-section, 30 min, four sides: d = 30 0.0008 + 0.007 = 0.031 m, so
// 100 x 200 becomes 38 x 138 mm: A = 0.005244 m2, Iy = 0.038 0.138^3 / 12 = 8.322228e-6,
// Iz = 0.138 0.038^3 / 12 = 6.31028e-7, perimeter 2 (0.038 + 0.138) = 0.352 m, kmod,fi 1.
TEST(PnFireSection, SolidRectangleReducedCrossSection)
{
    const PN_FireSection f = FireSection(FireMember(31, kSolid, 0.1, 0.2, 30.0));
    ASSERT_TRUE(f.Usable());
    ExpectRel(f.CharRateN, 0.0008, "beta_n");
    ExpectRel(f.CharDepth, 0.024, "d_char");
    ExpectRel(f.CharDepthEff, 0.031, "d_ef");
    ExpectRel(f.ResWidth, 0.038, "b_fi");
    ExpectRel(f.ResDepth, 0.138, "h_fi");
    ExpectRel(f.ResArea, 0.005244, "A_fi");
    ExpectRel(f.ResShearAreaY, 0.005244 * 2.0 / 3.0, "Av_fi");
    ExpectRel(f.ResIy, 8.322228e-6, "Iy");
    ExpectRel(f.ResIz, 6.31028e-7, "Iz");
    ExpectRel(f.ResDistZ1, 0.069, "z1");
    ExpectRel(f.ResDistZ2, 0.069, "z2");
    ExpectRel(f.ResDistY1, 0.019, "y1");
    ExpectRel(f.ResIyMember, 8.322228e-6, "Iy at end flag 1");
    ExpectRel(f.FirePerimeter, 0.352, "perimeter");
    EXPECT_EQ(f.KmodFiC, 1.0);
    EXPECT_EQ(f.KmodFiM, 1.0);
    EXPECT_EQ(f.Kfi, 1.25);
    EXPECT_EQ(f.Flags, 0);
}

// Glulam 160 x 240, reduced properties with rounded corners, 60 min: beta_0 0.00064 gives
// d = 0.0384 m, r = 60/3 + 10 = 30 mm; 83.2 x 163.2 mm less four corner pieces
// 0.2146 r^2 = 1.9314e-4: A = 0.01357824 - 0.00077256 = 0.01280568 m2.
// About y (z from side 4, c = 0.2234 r = 6.702 mm, j = 0.00755 r^4 = 6.1155e-9): z0 = v/2,
// Iy = w v^3/3 - 2(a c^2 + j) - 2((v - c)^2 a + j) - A z0^2 = 2.5778875e-5; likewise Iz = 6.867313e-6.
// Perimeter 2 w + 2 v + 4 (pi/2 - 2) r = 0.4928 - 0.0515044 = 0.4412956 m;
// kmod,fi = 1 - p / (125 A) = 0.7243126, 1 - p / (330 A) = 0.8955730, 1 - p / (200 A) = 0.8276954.
TEST(PnFireSection, GlulamRectangleWithRoundedCorners)
{
    const PN_FireSection f = FireSection(ReducedProperties(FireMember(31, kGlulam, 0.16, 0.24, 60.0)));
    ASSERT_TRUE(f.Usable());
    ExpectRel(f.CharRateN, 0.0007, "beta_n");
    ExpectRel(f.CharRate0, 0.00064, "beta_0");
    ExpectRel(f.CharDepthEff, 0.0384, "d");
    ExpectRel(f.CornerRadius, 0.03, "r");
    ExpectRel(f.ResWidth, 0.0832, "b_fi");
    ExpectRel(f.ResDepth, 0.1632, "h_fi");
    ExpectRel(f.ResArea, 0.01280568, "A_fi");
    ExpectRel(f.ResIy, 2.5778875375e-5, "Iy");
    ExpectRel(f.ResIz, 6.867313045e-6, "Iz");
    ExpectRel(f.ResDistZ2, 0.0816, "z0");
    ExpectRel(f.ResDistY2, 0.0416, "y0");
    ExpectRel(f.FirePerimeter, 0.4412955592, "perimeter");
    ExpectRel(f.KmodFiC, 0.7243126118, "kmod,fi,c");
    ExpectRel(f.KmodFiT, 0.8955729590, "kmod,fi,t");
    ExpectRel(f.KmodFiM, 0.8276953824, "kmod,fi,m");
    EXPECT_EQ(f.Kfi, 1.15);
}

// The same section with side 4 not exposed: v = 0.24 - 0.0384 = 0.2016, corners (2,1) and (2,3)
// only, both on side 2: A = 0.0832 0.2016 - 2 a = 0.01638684;
// z0 = (w v^2/2 - 2 (v - c) a) / A = 0.0985819 from side 4 (the unexposed face keeps its edge),
// Iy = w v^3/3 - 2((v - c)^2 a + j) - A z0^2 = 5.3295398e-5; y0 = w/2, Iz = 9.1929602e-6;
// perimeter w + 2 v + 2 (pi/2 - 2) r = 0.4606478.
TEST(PnFireSection, RectangleExposedOnThreeSides)
{
    PN_FireInput in = ReducedProperties(FireMember(31, kGlulam, 0.16, 0.24, 60.0));
    in.FireSide4 = 1;
    const PN_FireSection f = FireSection(in);
    ASSERT_TRUE(f.Usable());
    ExpectRel(f.ResDepth, 0.2016, "h_fi");
    ExpectRel(f.ResArea, 0.01638684, "A_fi");
    ExpectRel(f.ResDistZ2, 0.09858186792, "z0");
    ExpectRel(f.ResDistZ1, 0.10301813208, "v - z0");
    ExpectRel(f.ResIy, 5.3295397999e-5, "Iy");
    ExpectRel(f.ResIz, 9.192960203e-6, "Iz");
    ExpectRel(f.FirePerimeter, 0.4606477796, "perimeter");
}

// Shape 45: two solid pieces 80 mm wide, gap 20 mm, 200 mm deep, every side exposed and the gap
// open; reduced properties with rounding, 20 min: d = 20 0.00067 = 0.0134 m, r = 2/3 20 =
// 13.333 mm. Pieces 80 - 2 13.4 = 53.2 mm, gap 20 + 26.8 = 46.8 mm, width 153.2 mm, depth
// 173.2 mm; eight corner pieces: A = 0.1064 0.1732 - 8 0.2146 r^2 = 0.01812327 m2.
// Iy = (p1 + p2) v^3/3 - 4(a c^2 + j) - 4((v - c)^2 a + j) - A (v/2)^2 = 4.3932407e-5;
// Iz = (p2/2 + p1 + g)^2 v p2 + v p2^3/12 + v p1^3/3 - corner terms at c, p1 - c, w - c,
// p1 + g + c (two each) - A (w/2)^2 = 4.9482391e-5.
// Perimeter 2 (p1 + p2) + 2 v + 2 v (the gap faces) + 8 (pi/2 - 2) r = 0.8598183 m.
TEST(PnFireSection, TwoPiecesWithOpenGap)
{
    PN_FireInput in = ReducedProperties(FireMember(45, kSolid, 0.08, 0.2, 20.0));
    in.Gap = 0.02;
    const PN_FireSection f = FireSection(in);
    ASSERT_TRUE(f.Usable());
    ExpectRel(f.CharDepthEff, 0.0134, "d");
    ExpectRel(f.CornerRadius, 0.04 / 3.0, "r");
    ExpectRel(f.ResPiece1, 0.0532, "piece 1");
    ExpectRel(f.ResPiece2, 0.0532, "piece 2");
    ExpectRel(f.ResGap, 0.0468, "gap");
    ExpectRel(f.ResWidth, 0.1532, "width");
    ExpectRel(f.ResDepth, 0.1732, "depth");
    ExpectRel(f.ResArea, 0.01812327111, "A");
    ExpectRel(f.ResPiece1Member, 0.0532, "piece 1 at end flag 1");
    ExpectRel(f.ResGapMember, 0.0468, "gap at end flag 1");
    ExpectRel(f.ResIy, 4.393240670e-5, "Iy");
    ExpectRel(f.ResIz, 4.948239067e-5, "Iz");
    ExpectRel(f.ResDistY2, 0.0766, "y0");
    ExpectRel(f.ResDistZ2, 0.0866, "z0");
    ExpectRel(f.FirePerimeter, 0.8598182749, "perimeter");
}

// Shape 45 with sides 3 and 4 not exposed (side 2 still chars, so the gap chars too):
// piece 1 = 80 - 13.4 - 13.4 = 53.2 mm, piece 2 = 80 - 13.4 = 66.6 mm, gap 46.8 mm, depth
// 186.6 mm; corners (2,1) and the two inner ones on side 2: A = 0.1198 0.1866 - 3 a = 0.02224023.
// z0 = ((p1 + p2) v^2/2 - 3 (v - c) a) / A = 0.0928352; y0 = (x2 p2 v + p1^2 v/2 - a c -
// (p1 - c) a - (p1 + g + c) a) / A = 0.0860916 with x2 = p2/2 + p1 + g; Iy = 6.3925785e-5,
// Iz = 6.9441756e-5; perimeter (p1 + p2) + v + 2 v + 3 (pi/2 - 2) r = 0.6624319;
// kmod,fi,c = 1 - 0.6624319 / (125 0.02224023) = 0.7617176.
TEST(PnFireSection, TwoPiecesExposedOnTwoSides)
{
    PN_FireInput in = ReducedProperties(FireMember(45, kSolid, 0.08, 0.2, 20.0));
    in.Gap = 0.02;
    in.FireSide3 = 1;
    in.FireSide4 = 1;
    const PN_FireSection f = FireSection(in);
    ASSERT_TRUE(f.Usable());
    ExpectRel(f.ResPiece1, 0.0532, "piece 1");
    ExpectRel(f.ResPiece2, 0.0666, "piece 2");
    ExpectRel(f.ResDepth, 0.1866, "depth");
    ExpectRel(f.ResArea, 0.02224022667, "A");
    ExpectRel(f.ResDistZ2, 0.09283518560, "z0");
    ExpectRel(f.ResDistY2, 0.08609160235, "y0");
    ExpectRel(f.ResDistY1, 0.08050839765, "w - y0");
    ExpectRel(f.ResIy, 6.392578542e-5, "Iy");
    ExpectRel(f.ResIz, 6.944175583e-5, "Iz");
    ExpectRel(f.FirePerimeter, 0.6624318531, "perimeter");
    ExpectRel(f.KmodFiC, 0.7617175893, "kmod,fi,c");
}

// A closed gap chars on its outer faces only: pieces 80 - 13.4 = 66.6 mm, the gap stays 20 mm,
// and the inner corners do not round.
TEST(PnFireSection, TwoPiecesWithClosedGap)
{
    PN_FireInput in = ReducedProperties(FireMember(45, kSolid, 0.08, 0.2, 20.0));
    in.Gap = 0.02;
    in.FireGapFilled = 1;
    const PN_FireSection f = FireSection(in);
    ASSERT_TRUE(f.Usable());
    ExpectRel(f.ResPiece1, 0.0666, "piece 1");
    ExpectRel(f.ResGap, 0.02, "gap");
    const double r = 0.04 / 3.0;
    ExpectRel(f.ResArea, 0.1332 * 0.1732 - 4 * 0.2146 * r * r, "A with four corners");
}

// Charring depth and radius rules.
TEST(PnFireSection, CharringByDurationAndMaterial)
{
    // 10 min: k0 = 0.5, a zero-strength layer of 3.5 mm.
    PN_FireSection f = FireSection(FireMember(31, kSolid, 0.2, 0.4, 10.0));
    ExpectRel(f.CharDepthEff - f.CharDepth, 0.0035, "k0 d0");
    // 120 min: r = 120/3 + 10 = 50 mm, no flag; 121 min: 50 mm with the flag.
    f = FireSection(ReducedProperties(FireMember(31, kGlulam, 0.5, 0.8, 120.0)));
    ExpectRel(f.CornerRadius, 0.05, "r at 120");
    EXPECT_EQ(f.Flags & woodpol::kFlagFireLongRounding, 0);
    f = FireSection(ReducedProperties(FireMember(31, kGlulam, 0.5, 0.8, 121.0)));
    ExpectRel(f.CornerRadius, 0.05, "r at 121");
    EXPECT_NE(f.Flags & woodpol::kFlagFireLongRounding, 0);
    // Timber group 2: its own rates, and the reduced-properties method flags it and goes on.
    PN_FireInput in = ReducedProperties(FireMember(31, kSolid, 0.2, 0.4, 30.0));
    in.TimberGroup = 2;
    f = FireSection(in);
    ExpectRel(f.CharRateN, 0.0007, "beta_n group 2");
    ExpectRel(f.CharRate0, 0.00054, "beta_0 group 2");
    EXPECT_NE(f.Flags & woodpol::kFlagFireGroup2, 0);
    EXPECT_TRUE(f.Usable());
    // The user's rate, mm/min, for both rates.
    in = ReducedProperties(FireMember(31, kSolid, 0.2, 0.4, 30.0));
    in.FireUserRate = 1;
    in.FireRateUser = 0.9;
    f = FireSection(in);
    ExpectRel(f.CharRateN, 0.0009, "user beta_n");
    ExpectRel(f.CharDepth, 0.027, "30 0.0009");
}

// Every side marked not exposed: the section keeps its dimensions and no corner rounds.
TEST(PnFireSection, NoSideExposedKeepsTheSection)
{
    PN_FireInput in = ReducedProperties(FireMember(31, kGlulam, 0.16, 0.24, 60.0));
    in.FireSide1 = in.FireSide2 = in.FireSide3 = in.FireSide4 = 1;
    const PN_FireSection f = FireSection(in);
    ExpectRel(f.ResWidth, 0.16, "b");
    ExpectRel(f.ResDepth, 0.24, "h");
    ExpectRel(f.ResArea, 0.16 * 0.24, "A without corner pieces");
    EXPECT_EQ(f.FirePerimeter, 0.0);
}

// The section cannot be checked: vanished (0x800), corner radius above half a residual
// dimension (0x100), fire data that is not a positive number, or a perimeter that leaves no
// strength; none of them is usable.
TEST(PnFireSection, SectionsThatCannotBeChecked)
{
    // 100 x 100 solid, 60 min reduced cross-section: d = 0.055, width 100 - 110 < 0.
    PN_FireSection f = FireSection(FireMember(31, kSolid, 0.1, 0.1, 60.0));
    EXPECT_NE(f.Flags & woodpol::kFlagFireSectionGone, 0);
    EXPECT_FALSE(f.Usable());
    EXPECT_EQ(f.ResIy, 0.0);
    // Exactly nothing left is vanished too: 62 mm wide at 30 min loses 2 x 31 mm.
    f = FireSection(FireMember(31, kSolid, 0.062, 0.2, 30.0));
    EXPECT_NE(f.Flags & woodpol::kFlagFireSectionGone, 0);
    // 120 x 500 glulam, rounding, 60 min: w = 120 - 76.8 = 43.2 mm, 21.6 < r = 30 mm.
    f = FireSection(ReducedProperties(FireMember(31, kGlulam, 0.12, 0.5, 60.0)));
    EXPECT_NE(f.Flags & woodpol::kFlagFireCornerRadius, 0);
    EXPECT_FALSE(f.Usable());
    // 100 x 100 glulam, reduced properties without rounding, 60 min: d = 0.042, 16 x 16 mm,
    // p / (125 A) = 0.064 / 0.032 = 2: kmod,fi,c = -1, no strength.
    PN_FireInput in = ReducedProperties(FireMember(31, kGlulam, 0.1, 0.1, 60.0));
    in.FireRounding = 0;
    f = FireSection(in);
    EXPECT_EQ(f.Invalid, PN_FireInvalid::kNoStrength);
    EXPECT_FALSE(f.Usable());
    const struct {
        PN_FireInput input;
        PN_FireInvalid invalid;
    } bad[] = {
        {FireMember(31, kSolid, 0.2, 0.4, 0.0), PN_FireInvalid::kDuration},
        {FireMember(31, kSolid, 0.2, 0.4, std::numeric_limits<double>::infinity()), PN_FireInvalid::kDuration},
        {FireMember(31, kSolid, std::numeric_limits<double>::quiet_NaN(), 0.4, 30.0), PN_FireInvalid::kWidthDepth},
        {FireMember(31, kSolid, 0.2, -0.4, 30.0), PN_FireInvalid::kWidthDepth},
    };
    for (const auto& c : bad) {
        const PN_FireSection s = FireSection(c.input);
        EXPECT_EQ(s.Invalid, c.invalid);
        EXPECT_FALSE(s.Usable());
    }
    in = FireMember(31, kSolid, 0.2, 0.4, 30.0);
    in.FireUserRate = 1;
    in.FireRateUser = 0.0;
    EXPECT_EQ(FireSection(in).Invalid, PN_FireInvalid::kCharringRate);
}

// kfi 1.25 with kmod,fi 0.7 (c), 0.9 (t), 0.75 (m): ft,d = min(ft, 1.125 ft) = ft;
// fc,d = 0.875 fc; fm,d and fv,d with 0.9375; E and G with 1.125, kept at the characteristic value.
TEST(PnFireSection, FireDesignValuesNeverAboveCharacteristic)
{
    PN_FireSection f;
    f.Kfi = 1.25;
    f.KmodFiC = 0.7;
    f.KmodFiT = 0.9;
    f.KmodFiM = 0.75;
    const woodpol::PN_FireCharacteristic m{24e6, 14e6, 21e6, 2.5e6, 7.4e9, 0.69e9};
    const woodpol::PN_FireDesignValues v = woodpol::FireDesignValues(m, f);
    EXPECT_DOUBLE_EQ(v.FtD, 14e6);
    EXPECT_DOUBLE_EQ(v.FcD, 0.875 * 21e6);
    EXPECT_DOUBLE_EQ(v.FmYD, 0.9375 * 24e6);
    EXPECT_DOUBLE_EQ(v.FmZD, 0.9375 * 24e6);
    EXPECT_DOUBLE_EQ(v.FvD, 0.9375 * 2.5e6);
    EXPECT_DOUBLE_EQ(v.E, 7.4e9);
    EXPECT_DOUBLE_EQ(v.G, 0.69e9);
}

}  // namespace
