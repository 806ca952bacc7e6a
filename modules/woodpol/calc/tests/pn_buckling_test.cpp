// Flexural buckling worked by hand: the slenderness about both axes, the effective slenderness
// of a two-piece built-up column with its connector spacing, and kc.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modules/woodpol/calc/pn_buckling.h"

namespace {

using namespace woodpol;

// Glulam column 140 x 280 mm (GL24h: fc,0,k 24 MPa, E0,05 9400 MPa), 6 m about y, 2.5 m about z.
// lambda_y = 6 sqrt(12) / 0.28 = 74.230749, lambda_z = 2.5 sqrt(12) / 0.14 = 61.858957.
// y: sigma_crit = pi^2 9.4e9 / 74.230749^2 = 16.836814 MPa; lambda_rel = sqrt(24 / 16.836814) =
//    1.1939212; beta_c 0.1 (glued laminated): k = 0.5 (1 + 0.1 (1.1939212 - 0.5) + 1.1939212^2)
//    = 1.2474200; kc = 1 / (1.2474200 + sqrt(1.2474200^2 - 1.1939212^2)) = 0.6215742.
// z: sigma_crit = 24.245012 MPa; lambda_rel = 0.9949343; k = 1.0196939; kc = 0.8044825.
class PnGlulamColumn : public ::testing::Test {
protected:
    PnGlulamColumn()
    {
        in_.LengthY = 6.0;
        in_.LengthZ = 2.5;
        in_.b = 0.14;
        in_.h = 0.28;
        in_.A = 0.14 * 0.28;
        in_.Iy = 0.14 * 0.28 * 0.28 * 0.28 / 12.0;
        in_.Iz = 0.28 * 0.14 * 0.14 * 0.14 / 12.0;
        in_.Shape = 31;
    }
    PnBucklingInput Buckling(const PnSlenderness& s) const
    {
        return {s.LambdaY, s.LambdaZ, 9.4e9, 24e6, 1, 1, 1};
    }
    PnSlendernessInput in_;
    PnConnectors none_;
};

TEST_F(PnGlulamColumn, BucklesAboutBothAxes)
{
    const PnSlenderness s = Slenderness(in_, none_);
    EXPECT_NEAR(s.LambdaY, 74.230749, 1e-6);
    EXPECT_NEAR(s.LambdaZ, 61.858957, 1e-6);
    EXPECT_EQ(s.Flags, 0);
    const PnBuckling k = CheckBuckling(Buckling(s));
    ASSERT_EQ(k.Fault, PnFault::kNone);
    EXPECT_NEAR(k.SigmaCritY, 16.836814e6, 1.0);
    EXPECT_NEAR(k.SigmaCritZ, 24.245012e6, 1.0);
    EXPECT_NEAR(k.LambdaRelY, 1.1939212, 1e-7);
    EXPECT_NEAR(k.LambdaRelZ, 0.9949343, 1e-7);
    EXPECT_EQ(k.BetaC, 0.1);
    EXPECT_NEAR(k.KY, 1.2474200, 1e-7);
    EXPECT_NEAR(k.KZ, 1.0196939, 1e-7);
    EXPECT_NEAR(k.KcY, 0.6215742, 1e-7);
    EXPECT_NEAR(k.KcZ, 0.8044825, 1e-7);
    EXPECT_EQ(k.Kc, k.KcY);
}

// The coefficients (values 33, 34) scale the lengths; a negative one counts as its magnitude.
TEST_F(PnGlulamColumn, CoefficientsScaleTheLengths)
{
    in_.CoefY = 0.5;
    in_.CoefZ = -2.0;
    const PnSlenderness s = Slenderness(in_, none_);
    EXPECT_NEAR(s.LambdaY, 74.230749 / 2.0, 1e-6);
    EXPECT_NEAR(s.LambdaZ, 61.858957 * 2.0, 1e-6);
}

// Solid timber takes beta_c 0.2: lambda_rel 1.1939212 gives k = 0.5 (1 + 0.2 * 0.6939212 +
// 1.4254478) = 1.2821160, kc = 1 / (1.2821160 + sqrt(1.6438215 - 1.4254478)) = 1 / (1.2821160 +
// 0.4673047) = 0.5716178.
TEST_F(PnGlulamColumn, SolidTimberTakesTheLargerImperfection)
{
    PnBucklingInput b = Buckling(Slenderness(in_, none_));
    b.TimberKind = 0;
    const PnBuckling k = CheckBuckling(b);
    EXPECT_EQ(k.BetaC, 0.2);
    EXPECT_NEAR(k.KY, 1.2821160, 1e-7);
    EXPECT_NEAR(k.KcY, 0.5716178, 1e-7);
}

// kc,y is 1.0 whenever the member does not buckle about y, whatever its slenderness; a zero
// slenderness keeps sigma_crit at its reset value and gives lambda_rel 0 and kc 1.0.
TEST_F(PnGlulamColumn, NoBucklingAboutAnAxis)
{
    PnBucklingInput b = Buckling(Slenderness(in_, none_));
    b.BucklingY = 0;
    PnBuckling k = CheckBuckling(b);
    EXPECT_EQ(k.KcY, 1.0);
    EXPECT_NEAR(k.Kc, 0.8044825, 1e-7);
    b.LambdaZ = 0.0;
    k = CheckBuckling(b);
    EXPECT_EQ(k.SigmaCritZ, 1.0);
    EXPECT_EQ(k.LambdaRelZ, 0.0);
    EXPECT_EQ(k.KcZ, 1.0);
    EXPECT_TRUE(std::isfinite(k.KZ));
    // Without a positive E there is no critical stress to compute.
    b.E = 0.0;
    EXPECT_EQ(CheckBuckling(b).Fault, PnFault::kMaterialValue);
}

// A second moment or area that is none gives slenderness 0, never a division by zero.
TEST_F(PnGlulamColumn, NoSlendernessWithoutASecondMoment)
{
    in_.Iy = 0.0;
    in_.A = -1.0;
    const PnSlenderness s = Slenderness(in_, none_);
    EXPECT_EQ(s.LambdaY, 0.0);
    EXPECT_EQ(s.LambdaZ, 0.0);
}

// Connectors at 0.25, 0.5 and 0.75 of a 3 m member (relative), multiplier 3 m.
PnConnectors ThreeConnectors(double x)
{
    PnConnectors c;
    c.IntBracesZ = {0.25, 0.5, 0.75};
    c.IntBracesFlags = 2;
    c.SystemLengthZ = 3.0;
    c.MemberLength = 3.0;
    c.Position = x;
    return c;
}

TEST(PnSegmentLength, TheSegmentBetweenTheConnectorsThatHoldsThePoint)
{
    struct Case {
        double x;
        double spacing;
    };
    // Up to 0.25: 0.25 * 3; 0.25 to 0.5: (0.5 - 0.25) * 3; beyond the last: (1 - 0.75) * 3.
    const Case cases[] = {{0.0, 0.75}, {0.25, 0.75}, {0.4, 0.75}, {0.6, 0.75}, {0.9, 0.75}, {1.0, 0.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(ConnectorSpacingZ(ThreeConnectors(c.x), true), c.spacing, 1e-12);
    }
    // Uneven: 0.2 and 0.7 of the length; the point at 0.5 lies in the bay 0.2 to 0.7: 0.5 * 3.
    PnConnectors c = ThreeConnectors(0.5);
    c.IntBracesZ = {0.2, 0.7};
    EXPECT_NEAR(ConnectorSpacingZ(c, true), 1.5, 1e-12);
    c.Position = 0.9;  // beyond the last connector: (1 - 0.7) * 3
    EXPECT_NEAR(ConnectorSpacingZ(c, true), 0.9, 1e-12);
    // Not built up: the multiplier itself.
    EXPECT_EQ(ConnectorSpacingZ(c, false), 3.0);
    // Positions in metres on a 4 m member (bit 1 clear), multiplier 4: the point at 0.3 lies
    // between 1 m and 2 m: (0.5 - 0.25) * 4 = 1.0.
    PnConnectors y;
    y.IntBracesY = {1.0, 2.0};
    y.IntBracesFlags = 2;
    y.SystemLengthY = 4.0;
    y.MemberLength = 4.0;
    y.Position = 0.3;
    EXPECT_NEAR(ConnectorSpacingY(y, true), 1.0, 1e-12);
    // Positions in metres on a member without length cannot be placed: one segment.
    y.MemberLength = 0.0;
    EXPECT_EQ(ConnectorSpacingY(y, true), 4.0);
}

// eta by connectors, packing and load-duration class; classes 0 to 2 take the long-term column
// (woodeu's reading of the code's table).
TEST(PnBuiltUpEta, ByConnectorsPackingAndDuration)
{
    struct Case {
        short lEffectZ;
        bool packed;
        int duration;
        double eta;
    };
    const Case cases[] = {
        {1, false, 0, 4.0}, {1, true, 0, 6.0}, {1, false, 4, 3.0}, {1, true, 4, 4.5},
        {2, false, 0, 3.5}, {2, true, 0, 6.0}, {2, false, 5, 2.5}, {2, true, 5, 4.5},
        {0, false, 0, 1.0}, {0, true, 0, 3.0}, {0, false, 3, 1.0}, {0, true, 3, 2.0},
        {1, false, 2, 4.0}, {1, false, 1, 4.0}, {1, false, 3, 3.0},  // long-term up to class 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lEffectZ << " " << c.packed << " " << c.duration);
        EXPECT_EQ(BuiltUpEtaZ(c.lEffectZ, c.packed, c.duration), c.eta);
    }
}

// A nailed two-piece column (shape 45): pieces 50 x 200 mm with a 50 mm gap, 3 m long.
// A = 0.02 m2; Iz = 2 (0.2 * 0.05^3 / 12 + 0.01 * 0.05^2) = 5.4166667e-5 m4:
// lambda_z = 3 / sqrt(5.4166667e-5 / 0.02) = 57.646135.
// Point at 0.4 between connectors at 0.25 and 0.5: l1 = 0.75 m; lambda_1 = sqrt(12) 0.75 / 0.05
// = 51.961524. Nailed, not packed, short-term (class 4): eta 3.0;
// lambda_ef = sqrt(3 * 51.961524^2 + 57.646135^2) = 106.878795.
class PnBuiltUpColumn : public ::testing::Test {
protected:
    PnBuiltUpColumn() : connectors_(ThreeConnectors(0.4))
    {
        in_.LengthY = 3.0;
        in_.LengthZ = 3.0;
        in_.b = 0.05;
        in_.h = 0.2;
        in_.A = 0.02;
        in_.Iy = 2.0 * 0.05 * 0.2 * 0.2 * 0.2 / 12.0;
        in_.Iz = 5.4166666666666667e-5;
        in_.Shape = 45;
        in_.ComposeZ = true;
        in_.LEffectZ = 1;
        in_.LoadDuration = 4.0;
    }
    PnSlendernessInput in_;
    PnConnectors connectors_;
};

TEST_F(PnBuiltUpColumn, NailedPiecesAboutZ)
{
    const PnSlenderness s = Slenderness(in_, connectors_);
    EXPECT_NEAR(s.LambdaZ, 106.878795, 1e-6);
    EXPECT_NEAR(s.ConnectorSpacingZ, 0.75, 1e-12);
    EXPECT_EQ(s.Flags, 0);
    EXPECT_EQ(s.Fault, PnFault::kNone);
    // Long-term (class 2): eta 4.0: sqrt(4 * 2700 + 3323.0764) = 118.840553.
    in_.LoadDuration = 2.0;
    EXPECT_NEAR(Slenderness(in_, connectors_).LambdaZ, 118.840553, 1e-6);
    // No class: eta of the long-term column and flag 0x8000.
    in_.LoadDuration = 0.0;
    const PnSlenderness undefined = Slenderness(in_, connectors_);
    EXPECT_NEAR(undefined.LambdaZ, 118.840553, 1e-6);
    EXPECT_EQ(undefined.Flags, 0x8000);
}

// In the fire situation the narrower residual piece: b1 = min(0.03, 0.035) = 0.03 m;
// lambda_1 = sqrt(12) 0.75 / 0.03 = 86.602540; sqrt(3 * 86.602540^2 + 57.646135^2) = 160.695603.
// A piece burnt away leaves nothing to compute with: not checkable.
TEST_F(PnBuiltUpColumn, FireTakesTheNarrowerResidualPiece)
{
    in_.FireCase = true;
    in_.ResPiece1Member = 0.035;
    in_.ResPiece2Member = 0.03;
    EXPECT_NEAR(Slenderness(in_, connectors_).LambdaZ, 160.695603, 1e-6);
    in_.ResPiece2Member = 0.0;
    EXPECT_EQ(Slenderness(in_, connectors_).Fault, PnFault::kSectionValue);
}

// About y one piece between connectors: lambda_y = 3 / sqrt(6.6667e-5 / 0.02) = 51.961524; no
// connectors in y, so l1 is the multiplier 4 m: lambda_1 = sqrt(12) 4 / 0.2 = 69.282032 governs.
// With l1 2.9 m, lambda_1 = sqrt(12) 2.9 / 0.2 = 50.229473 is below lambda_y: nothing changes.
TEST_F(PnBuiltUpColumn, OnePieceAboutY)
{
    in_.ComposeY = true;
    in_.ComposeZ = false;
    connectors_.SystemLengthY = 4.0;
    PnSlenderness s = Slenderness(in_, connectors_);
    EXPECT_NEAR(s.LambdaY, 69.282032, 1e-6);
    EXPECT_EQ(s.ConnectorSpacingY, 4.0);
    connectors_.SystemLengthY = 2.9;
    s = Slenderness(in_, connectors_);
    EXPECT_NEAR(s.LambdaY, 51.961524, 1e-6);
    EXPECT_EQ(s.ConnectorSpacingY, 0.0);
}

// A connector spacing beyond the physical range (1e12 m), or no number, about either axis makes
// the point not checkable: no piece slenderness, no kc of 0 over a finite demand.
TEST_F(PnBuiltUpColumn, ASpacingBeyondThePhysicalRangeIsNoLength)
{
    const struct {
        bool aboutY;
        double multiplier;
    } cases[] = {{false, 1e308}, {false, std::numeric_limits<double>::quiet_NaN()}, {true, 1e13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        PnConnectors connectors;
        connectors.SystemLengthY = c.aboutY ? c.multiplier : 3.0;
        connectors.SystemLengthZ = c.aboutY ? 3.0 : c.multiplier;
        in_.ComposeY = c.aboutY;
        in_.ComposeZ = !c.aboutY;
        EXPECT_EQ(Slenderness(in_, connectors).Fault, PnFault::kLength);
    }
    connectors_.SystemLengthZ = 1e12;
    EXPECT_EQ(Slenderness(in_, connectors_).Fault, PnFault::kNone);
}

// Built-up settings on another shape set flag 0x4000 and leave the slenderness alone.
TEST_F(PnBuiltUpColumn, BuiltUpSettingsOnAnotherShape)
{
    in_.Shape = 31;
    const PnSlenderness s = Slenderness(in_, connectors_);
    EXPECT_EQ(s.Flags, 0x4000);
    EXPECT_NEAR(s.LambdaZ, 57.646135, 1e-6);
    EXPECT_EQ(s.ConnectorSpacingZ, 0.0);
}

}  // namespace
